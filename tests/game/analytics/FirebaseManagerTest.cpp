// The analytics reporter: named events wait for the dependency check, the two
// impression reports do not, and every error of the service is caught.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "game/ads/AdReporters.h"
#include "game/analytics/FirebaseManager.h"
#include "tests/game/analytics/ReporterFixture.h"

using services::AnalyticsEvent;
using services::AnalyticsParameter;
using services::DependencyStatus;
using services::FakeAnalyticsService;

namespace {

// Exact in binary, so the four frames stepped in a later test are exactly one second.
constexpr float kFrame = 0.25f;

class FirebaseManagerTest : public analytics_testing::ReporterTest {
protected:
    // A reporter past its first frame, its check started and not yet answered.
    FirebaseManager* StartedReporter() {
        FirebaseManager* reporter = Make<FirebaseManager>("FirebaseManager");
        Step(1, kFrame);
        return reporter;
    }
};

// Builds the expected event with its parameters in the order the reporter must use, since vectors
// compare by position. The value stays a number while the other five are text.
AnalyticsEvent Impression(const char* platform, const char* source, const char* unit, const char* format, double value,
                          const char* currency) {
    return AnalyticsEvent{"ad_impression",
                          {{"ad_platform", std::string(platform)},
                           {"ad_source", std::string(source)},
                           {"ad_unit_name", std::string(unit)},
                           {"ad_format", std::string(format)},
                           {"value", value},
                           {"currency", std::string(currency)}}};
}

// The reporter starts at UnavailableOther and drops named events until the stored status is
// Available. Nothing is queued, so an event logged too early does not turn up once the check
// succeeds.
TEST_F(FirebaseManagerTest, NamedEventsAreDroppedSilentlyUntilTheCheckReportsAvailable) {
    FirebaseManager* reporter = StartedReporter();
    EXPECT_EQ(analytics->CountOf("CheckAndFixDependencies"), 1);
    EXPECT_EQ(reporter->dependencyStatus(), DependencyStatus::UnavailableOther);

    reporter->LogEvent("gameplay_start");
    EXPECT_TRUE(analytics->Events().empty());
    EXPECT_TRUE(log->Entries().empty()) << "a dropped event leaves no trace";

    analytics->CompleteCheck(DependencyStatus::Available);
    // The answer came on a thread other than the caller's. The status is therefore written by one
    // thread and read by another, and the reporter must keep that access synchronised.
    EXPECT_TRUE(analytics->LastCompletionOffCallerThread());
    // No Step comes between the answer and this check. FirebaseEventHandler differs: it shows its
    // new status only after the next frame.
    EXPECT_EQ(reporter->dependencyStatus(), DependencyStatus::Available) << "stored by the worker, no frame needed";
    EXPECT_TRUE(analytics->CollectionEnabled());
    EXPECT_TRUE(analytics->DefaultAppReached());

    reporter->LogEvent("night_time");
    reporter->LogEvent("day_time");
    EXPECT_EQ(analytics->Events(), (std::vector<AnalyticsEvent>{{"night_time", {}}, {"day_time", {}}}))
        << "sent without parameters; the early one is lost";
    EXPECT_EQ(reporter->SentEvents(), (std::vector<std::string>{"night_time", "day_time"}));
}

// Any answer but Available leaves the gate for named events closed. Impressions do not pass
// through that gate, so the same reporter still sends them.
TEST_F(FirebaseManagerTest, ACheckThatDoesNotReportAvailableKeepsNamedEventsSilentForTheRun) {
    for (DependencyStatus status : {DependencyStatus::UnavailableMissing, DependencyStatus::UnavailableOther,
                                    DependencyStatus::UnavailableUpdating}) {
        SCOPED_TRACE(std::string(services::DependencyStatusName(status)));
        TearDown();
        SetUp();
        FirebaseManager* reporter = StartedReporter();
        analytics->CompleteCheck(status);
        EXPECT_EQ(reporter->dependencyStatus(), status);
        reporter->LogEvent("gameplay_start");
        // A second of frames shows that time alone neither repeats the check nor opens the gate.
        Step(4, kFrame);
        reporter->LogEvent("mainmenu_start");
        EXPECT_TRUE(analytics->Events().empty());
        EXPECT_FALSE(analytics->CollectionEnabled());
        EXPECT_EQ(analytics->CountOf("ReachDefaultApp"), 0);

        services::MediationAdInfo info{"network", "1111111111111111", "INTER", 0.5};
        reporter->FireBaseTrackMaxAdImpression(info);
        EXPECT_EQ(analytics->EventNames(), std::vector<std::string>{"ad_impression"}) << "impressions still go";
    }
}

TEST_F(FirebaseManagerTest, ImpressionReportsCarrySixParametersInOrderWithoutWaitingForTheCheck) {
    FirebaseManager* reporter = StartedReporter();
    // The primary network's info has no currency, so the report is always in USD here, and its
    // revenue is passed on unscaled.
    reporter->FireBaseTrackMaxAdImpression({"SomeNetwork", "1111111111111111", "INTER", 0.0025});
    // The secondary network counts in millionths of a currency unit: 2500 becomes 0.0025 and
    // 1234567 becomes 1.234567. Its currency is passed through, as is the format label, even an
    // unusual one such as "Banner2".
    reporter->FireBaseTrackAdmobAdImpression({2500, "EUR"}, services::AdapterResponseInfo{"SourceA"}, "ca-unit/1",
                                             "RewardedInterstitial");
    reporter->FireBaseTrackAdmobAdImpression({1234567, "USD"}, services::AdapterResponseInfo{"SourceB"}, "ca-unit/2",
                                             "Banner2");
    const std::vector<AnalyticsEvent> expected{
        Impression("AppLovin", "SomeNetwork", "1111111111111111", "INTER", 0.0025, "USD"),
        Impression("AdMob", "SourceA", "ca-unit/1", "RewardedInterstitial", 0.0025, "EUR"),
        Impression("AdMob", "SourceB", "ca-unit/2", "Banner2", 1.234567, "USD"),
    };
    EXPECT_EQ(analytics->Events(), expected);
    // Still the starting value, which confirms that the three reports went out with the check
    // unanswered.
    EXPECT_EQ(reporter->dependencyStatus(), DependencyStatus::UnavailableOther);
}

// Each report runs twice, first against a service that throws and then against one that works. The
// error must end in one log line with the prefix of that report, and must not escape to the game
// code that made the call.
TEST_F(FirebaseManagerTest, ServiceErrorsAreCaughtAndLoggedWithTheirReportsPrefix) {
    FirebaseManager* reporter = StartedReporter();
    analytics->CompleteCheck(DependencyStatus::Available);
    struct Case {
        const char* what;
        std::function<void()> report;
        std::string line;
    };
    const std::vector<Case> cases = {
        {"named event", [&] { reporter->LogEvent("gameplay_start"); }, "Fire Base: Error converting Log Event : boom"},
        {"primary impression",
         [&] {
             reporter->FireBaseTrackMaxAdImpression({"n", "u", "f", 0.1});
         },
         "Fire Base: Error converting Ad Revenue : boom"},
        {"secondary impression",
         [&] {
             reporter->FireBaseTrackAdmobAdImpression({1, "USD"}, services::AdapterResponseInfo{"s"}, "u", "Banner");
         },
         "Fire Base: Error converting Admob Ad Revenue : boom"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log->Clear();
        // Arms a single failure. The first report uses it up and logs it, the second succeeds
        // without logging, so exactly one entry remains.
        analytics->ThrowOnNext("boom");
        c.report();
        EXPECT_TRUE(log->Contains(c.line));
        c.report();
        EXPECT_EQ(log->Entries().size(), 1u) << "the next report goes through";
    }
    // One event for each of the three cases, from its second report; the failed attempts left
    // none.
    EXPECT_EQ(analytics->Events().size(), 3u);

    log->Clear();
    // No failure is armed here. The absent adapter response itself raises the error, so only the
    // prefix is checked and not the text after it.
    reporter->FireBaseTrackAdmobAdImpression({2500, "USD"}, std::nullopt, "u", "Interstitial");
    EXPECT_TRUE(log->Contains("Fire Base: Error converting Admob Ad Revenue : "))
        << "a missing adapter response is a service error";
    EXPECT_EQ(analytics->Events().size(), 3u) << "nothing is sent for it";
}

TEST_F(FirebaseManagerTest, AnAnswerArrivingAfterTheReporterAndTheEngineAreGoneIsHarmless) {
    StartedReporter();
    // The engine takes the reporter with it while the check is still out, and Reset clears the
    // static state. The completion must then work without either, and it still turns collection
    // on.
    engine.reset();
    FirebaseManager::Reset();
    analytics->CompleteCheck(DependencyStatus::Available);
    EXPECT_TRUE(analytics->CollectionEnabled()) << "the service is still told; nothing freed is touched";

    // A check that is never answered holds neither the reporter nor the service.
    std::weak_ptr<services::FakeAnalyticsService> weak = analytics;
    engine = std::make_unique<engine::Engine>();
    Make<FirebaseManager>("Second");
    Step(1, kFrame);
    EXPECT_EQ(analytics->PendingChecks(), 1);
    // Three owners are let go in turn: the engine with its reporter, the service registry, and the
    // fixture's own pointer. If the waiting completion held a strong reference to the service that
    // stores it, the two would keep each other alive and the weak pointer would not expire.
    engine.reset();
    services::Services::Reset();
    analytics.reset();
    EXPECT_TRUE(weak.expired());
}

// The second copy must remove itself before it starts a check, otherwise the count would be 2. The
// static pointer and the ad hub's analytics slot both stay with the first.
TEST_F(FirebaseManagerTest, TheFirstReporterIsKeptAndPublishedALaterCopyGoesAndChecksNothing) {
    FirebaseManager* first = Make<FirebaseManager>("First");
    Make<FirebaseManager>("Second");
    Step(2, kFrame);
    EXPECT_EQ(engine->FindObjectsOfType<FirebaseManager>().size(), 1u);
    EXPECT_EQ(FirebaseManager::instance.get(), first);
    // The surviving reporter moves to the persistent scene, so it does not belong to the scene it
    // was built in.
    EXPECT_EQ(first->gameObject()->scene(), engine->persistentScene());
    EXPECT_EQ(AdReporters::analytics.get(), first) << "the ad hub reports to it";
    EXPECT_EQ(analytics->CountOf("CheckAndFixDependencies"), 1);

    TearDown();
    SetUp();
    // Has to be armed before the first frame, since that is when the check starts. The exception
    // is turned into one error line and does not leave the frame.
    analytics->ThrowOnCheck("no service");
    Make<FirebaseManager>("Third");
    Step(1, kFrame);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "Fire Base: the dependency check could not start: no service"));
}

}  // namespace
