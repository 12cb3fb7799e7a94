// The attribution reporter: initialised in or out of the GDPR area once the
// consent update has placed the user (inside until then), records of every
// impression and click with the ad type of its label, the panel event, and
// every error of the service caught.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/ads/AdReporters.h"
#include "game/analytics/SolarEngineMMP.h"
#include "services/core/ServiceDelivery.h"
#include "services/mobileads/FakeMobileAdsNetwork.h"
#include "tests/game/analytics/ReporterFixture.h"

using services::AdClickRecord;
using services::AdImpressionRecord;
using services::ConsentGeography;
using services::ConsentStatus;

namespace {

// A fake attribution service records what the reporter sends, and a fake ads network gives the
// consent answer that the reporter waits for. PreInitialize goes out in the first frame;
// Initialize follows once the user is placed or the wait runs out, and it happens once. Both fakes
// post their answers, so a test must step a frame before it looks for the effect. Tests of records
// and events begin with StartedReporter, which takes the reporter through this sequence as a user
// outside the area.
constexpr float kFrame = 0.25f;
const std::string kAppKey = "0123456789abcdef";

class SolarEngineMMPTest : public analytics_testing::ReporterTest {
protected:
    void SetUp() override {
        ReporterTest::SetUp();
        // A new network for each SetUp, so a case that runs SetUp again does not inherit an
        // earlier consent answer.
        consent = std::make_shared<services::FakeMobileAdsNetwork>();
        services::Services::InstallMobileAds(consent);
    }
    SolarEngineMMP* NewReporter() {
        SolarEngineMMP* reporter = Make<SolarEngineMMP>("SolarEngineMMP");
        // Set after creation but before any frame is stepped: the first frame already passes the
        // key to the service.
        reporter->AppKey = kAppKey;
        return reporter;
    }
    // Past its first frame and the consent update's answer: initialised.
    SolarEngineMMP* StartedReporter() {
        SolarEngineMMP* reporter = NewReporter();
        Step(1, kFrame);
        AnswerConsent(ConsentGeography::Other);
        return reporter;
    }
    void AnswerConsent(ConsentGeography geography) {
        // The status is the same in each answer these tests give, so the geography alone decides
        // the area.
        consent->CompleteConsentUpdate(std::nullopt, ConsentStatus::NotRequired, geography);
        Step(1, kFrame);
    }

    std::shared_ptr<services::FakeMobileAdsNetwork> consent;
};

TEST_F(SolarEngineMMPTest, AdTypesComeFromTheLabelWhateverItsCase) {
    struct Case {
        std::optional<std::string_view> label;
        int type;
    };
    // Case is ignored, but the whole label must match: "Banner", "Interstitial" and "BannerAd "
    // with a trailing space all give 0, like an empty or absent label. Interstitials and rewarded
    // interstitials share type 3.
    const Case cases[] = {
        {"BannerAd", 5},      {"bannerad", 5},       {"BANNERAD", 5},
        {"MRecBannerAd", 10}, {"InterstitialAd", 3}, {"RewardedInterstitialAd", 3},
        {"RewardedAd", 1},    {"appopen", 2},        {"", 0},
        {std::nullopt, 0},    {"Banner", 0},         {"BannerAd ", 0},
        {"Interstitial", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label ? std::string(*c.label) : "absent");
        EXPECT_EQ(SolarEngineMMP::GetAdTypeFromFormat(c.label), c.type);
    }
}

TEST_F(SolarEngineMMPTest, InitialisesOnlyOnceTheConsentUpdateHasPlacedTheUserAndInsideTheAreaUntilThen) {
    enum class Answer { AtOnce, BeforeTheFirstFrame, Never };
    struct Case {
        const char* name;
        Answer answer;
        ConsentGeography geography;
        bool inArea;
    };
    const Case cases[] = {
        {"outside the area", Answer::AtOnce, ConsentGeography::Other, false},
        {"inside the area", Answer::AtOnce, ConsentGeography::Gdpr, true},
        {"an answer that cannot tell", Answer::AtOnce, ConsentGeography::Unknown, true},
        {"answered before the reporter started", Answer::BeforeTheFirstFrame, ConsentGeography::Other, false},
        {"no answer in time", Answer::Never, ConsentGeography::Other, true},
    };
    // The debug flag goes with the area, true inside and false outside, while logging is on in
    // both.
    const std::vector<std::string> inside{"debugMode=true", "logEnabled=true", "gdprArea=true"};
    const std::vector<std::string> outside{"debugMode=false", "logEnabled=true", "gdprArea=false"};
    // The wait counted in frames of a quarter second; a wait of 10 seconds would be 40 frames.
    const int waitFrames = static_cast<int>(SolarEngineMMP::kConsentWaitSeconds / kFrame);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        if (c.answer == Answer::BeforeTheFirstFrame) {
            consent->CompleteConsentUpdate(std::nullopt, ConsentStatus::NotRequired, c.geography);
            // Hands the posted answer over without stepping a frame, so it has already arrived
            // when the reporter is created. The reporter must then pick up the known result
            // instead of waiting for an event.
            services::ServiceDelivery::DeliverPending();
        }
        NewReporter();
        EXPECT_TRUE(attribution->log().Calls().empty()) << "nothing before the first frame";
        Step(1, kFrame);
        if (c.answer != Answer::BeforeTheFirstFrame) {
            EXPECT_EQ(attribution->log().Ops(), std::vector<std::string>{"PreInitialize"})
                << "the service waits for the consent answer";
            if (c.answer == Answer::AtOnce) {
                AnswerConsent(c.geography);
            } else {
                // One frame has passed already, so this makes waitFrames - 1, just short of the
                // limit. The two frames further down bring it to waitFrames + 1, past the limit
                // even if the comparison is strict.
                Step(waitFrames - 2, kFrame);
                EXPECT_EQ(attribution->log().CountOf("Initialize"), 0);
                Step(2, kFrame);
                EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "the consent update has not answered"));
                AnswerConsent(ConsentGeography::Other);  // too late: the session keeps the area
            }
        }
        // SetGdprArea is called only inside the area, and after Initialize.
        const std::vector<std::string> ops = c.inArea
            ? std::vector<std::string>{"PreInitialize", "Initialize", "SetGdprArea"}
            : std::vector<std::string>{"PreInitialize", "Initialize"};
        EXPECT_EQ(attribution->log().Ops(), ops);
        EXPECT_EQ(attribution->log().CallsOf("Initialize").at(0).args, c.inArea ? inside : outside);
        // The key goes out twice, once with PreInitialize and once with Initialize.
        EXPECT_EQ(attribution->AppKeys(), (std::vector<std::string>{kAppKey, kAppKey}));
        if (c.inArea) {
            EXPECT_EQ(attribution->log().CallsOf("SetGdprArea").at(0).args.at(0), "true");
        }
        EXPECT_TRUE(log->Contains(
            engine::LogLevel::Error,
            c.inArea ? "This is an EU User ---- Show Consent Form" : "This is not an EU User  ---- Hide Consent Form"));
        EXPECT_FALSE(log->Contains(kAppKey)) << "the key stays out of the log";

        // Sent in each case, so sessions begun outside the area now hear the opposite answer and
        // still must not initialise again.
        AnswerConsent(ConsentGeography::Gdpr);  // a second update
        EXPECT_EQ(attribution->log().CountOf("Initialize"), 1) << "initialised once";
    }
}

TEST_F(SolarEngineMMPTest, AReporterGoneBeforeTheConsentAnswerInitialisesNothing) {
    SolarEngineMMP* reporter = NewReporter();
    Step(1, kFrame);
    engine::Object::DestroyImmediate(reporter->gameObject());
    AnswerConsent(ConsentGeography::Gdpr);
    // Steps past the whole wait, so neither the answer nor the timeout may start the service for a
    // destroyed reporter.
    Step(static_cast<int>(SolarEngineMMP::kConsentWaitSeconds / kFrame) + 1, kFrame);
    EXPECT_EQ(attribution->log().Ops(), std::vector<std::string>{"PreInitialize"});
    // Both consent lines contain this text, so one check rules out either.
    EXPECT_FALSE(log->Contains("EU User"));
}

TEST_F(SolarEngineMMPTest, TheInitialisationResultIsLoggedWhenTheServiceAnswers) {
    struct Case {
        int code;
        const char* line;
    };
    // Code 0 is success; 3 stands for the failures. The result line is expected at error level in
    // both cases, while the code itself is logged as information.
    for (const Case& c : {Case{0, "SEHandler: Initialization success"}, Case{3, "SEHandler: Initialization failed"}}) {
        SCOPED_TRACE(c.code);
        TearDown();
        SetUp();
        StartedReporter();
        // The answer is only queued here. The check before the step shows that the callback has
        // not yet run, the one after it that it has.
        attribution->CompleteInit(c.code);
        EXPECT_FALSE(log->Contains("SEHandler:")) << "posted, not given inside the verb";
        Step(1, kFrame);
        EXPECT_TRUE(log->Contains(engine::LogLevel::Info, "SEHandler: onInitCallback code: " + std::to_string(c.code)));
        EXPECT_TRUE(log->Contains(engine::LogLevel::Error, c.line));
    }

    // An answer that comes after the reporter is gone is dropped.
    TearDown();
    SetUp();
    SolarEngineMMP* reporter = StartedReporter();
    // The reporter goes after it has asked for initialisation but before the result, so the
    // callback is still outstanding.
    engine::Object::DestroyImmediate(reporter->gameObject());
    attribution->CompleteInit(0);
    Step(1, kFrame);
    EXPECT_FALSE(log->Contains("SEHandler:"));
}

TEST_F(SolarEngineMMPTest, ImpressionAndClickRecordsOfBothNetworks) {
    SolarEngineMMP* reporter = StartedReporter();
    reporter->TrackMaxAdImpression("1111111111111111", {"SomeNetwork", "1111111111111111", "INTER", 0.0025},
                                   "InterstitialAd");
    reporter->TrackAdmobImpression({2500, "USD"}, services::AdapterResponseInfo{"SourceA"}, "ca-unit/1", "BannerAd");
    reporter->TrackAdmobImpression({1234567, "EUR"}, services::AdapterResponseInfo{"SourceB"}, "ca-unit/2",
                                   "RewardedAd");
    // The recorded amounts are per thousand impressions. The primary network gives 0.0025 for one,
    // times 1000 is 2.5, with "USD" filled in because its info carries no currency. The secondary
    // one gives millionths: 2500 / 1000 is 2.5 as well. The types 3, 5 and 1 come from the labels
    // passed last, not from the format "INTER" in the info.
    const std::vector<AdImpressionRecord> impressions{
        {"SomeNetwork", "Max", std::nullopt, "1111111111111111", 3, 2.5, "USD", true, std::nullopt},
        {"SourceA", "AdMob", std::nullopt, "ca-unit/1", 5, 2.5, "USD", false, std::nullopt},
        // Computed in single precision: not 1234.567.
        {"SourceB", "AdMob", std::nullopt, "ca-unit/2", 1, 1234.5670166015625, "EUR", false, std::nullopt},
    };
    EXPECT_EQ(attribution->Impressions(), impressions);

    reporter->TrackMaxAdClick("4444444444444444", {"SomeNetwork", "4444444444444444", "APPOPEN", 0}, "AppOpen");
    reporter->TrackAdmobClick(services::AdapterResponseInfo{"SourceC"}, "ca-unit/3", "MRecBannerAd");
    const std::vector<AdClickRecord> clicks{
        {"SomeNetwork", 2, "4444444444444444", "Max", std::nullopt},
        {"SourceC", 10, "ca-unit/3", "AdMob", std::nullopt},
    };
    EXPECT_EQ(attribution->Clicks(), clicks);
}

TEST_F(SolarEngineMMPTest, ServiceErrorsAndMissingAdapterResponsesAreCaughtAndLoggedAsErrors) {
    SolarEngineMMP* reporter = StartedReporter();
    const services::MediationAdInfo info{"n", "u", "f", 0.1};
    const services::AdapterResponseInfo adapter{"s"};
    struct Case {
        const char* what;
        // The lambdas capture by reference; they run within this test, while the reporter and the
        // records still exist.
        std::function<void()> report;
        std::string line;
        // The error then comes from the absent adapter response, not from the service. The
        // expected line stops after the colon, leaving the error's own text open.
        bool missingAdapter;
    };
    const std::vector<Case> cases = {
        {"primary impression", [&] { reporter->TrackMaxAdImpression("u", info, "BannerAd"); },
         "Solar Engine MMP: Error converting Max Ad Impression : boom", false},
        {"secondary impression",
         [&] {
             reporter->TrackAdmobImpression({1, "USD"}, adapter, "u", "BannerAd");
         },
         "Solar Engine MMP: Error converting Amob Ad Impression : boom", false},
        {"primary click", [&] { reporter->TrackMaxAdClick("u", info, "BannerAd"); },
         "Solar Engine MMP: Error converting Max Ad Click : boom", false},
        {"secondary click", [&] { reporter->TrackAdmobClick(adapter, "u", "BannerAd"); },
         "Solar Engine MMP: Error converting Admob Ad Click: boom", false},
        {"secondary impression without adapter",
         [&] {
             reporter->TrackAdmobImpression({1, "USD"}, std::nullopt, "u", "BannerAd");
         },
         "Solar Engine MMP: Error converting Amob Ad Impression : ", true},
        {"secondary click without adapter", [&] { reporter->TrackAdmobClick(std::nullopt, "u", "BannerAd"); },
         "Solar Engine MMP: Error converting Admob Ad Click: ", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Needed for more than tidiness: the lines of the cases without an adapter are the
        // beginnings of earlier "boom" lines, so an old entry would satisfy them.
        log->Clear();
        // The fake keeps its records from case to case, so the test compares totals before and
        // after the call.
        const std::size_t sent = attribution->Impressions().size() + attribution->Clicks().size();
        // Not armed for a missing adapter: a "boom" would match the open-ended line too and hide
        // whether the absent response was caught.
        if (!c.missingAdapter) attribution->ThrowOnNext("boom");
        c.report();
        EXPECT_TRUE(log->Contains(engine::LogLevel::Error, c.line));
        EXPECT_EQ(attribution->Impressions().size() + attribution->Clicks().size(), sent) << "nothing is recorded";
    }
}

TEST_F(SolarEngineMMPTest, PanelsOpenedAndClosedAreCustomEvents) {
    SolarEngineMMP* reporter = StartedReporter();
    reporter->OnPanelOpened("Pause");
    reporter->OnPanelClosed("Pause");
    const std::vector<services::AttributionCustomEvent> expected{
        {"panel_interaction", {{"panel_name", "Pause"}, {"action", "opened"}}},
        {"panel_interaction", {{"panel_name", "Pause"}, {"action", "closed"}}},
    };
    // The comparison covers the order as well: opened first, then closed.
    EXPECT_EQ(attribution->CustomEvents(), expected);

    attribution->ThrowOnNext("boom");
    reporter->OnPanelOpened("Revive");
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "boom"));
    // Still the two from before: the event that failed is neither recorded nor sent again.
    EXPECT_EQ(attribution->CustomEvents().size(), 2u);
}

TEST_F(SolarEngineMMPTest, TheFirstReporterIsKeptAndPublishedALaterCopyGoesAndInitialisesNothing) {
    SolarEngineMMP* first = Make<SolarEngineMMP>("First");
    Make<SolarEngineMMP>("Second");
    // The copy has to be gone before the consent answer arrives; if both were still waiting,
    // Initialize would be counted twice.
    Step(2, kFrame);
    AnswerConsent(ConsentGeography::Other);
    EXPECT_EQ(engine->FindObjectsOfType<SolarEngineMMP>().size(), 1u);
    EXPECT_EQ(SolarEngineMMP::instance.get(), first);
    // The kept reporter is moved to the persistent scene.
    EXPECT_EQ(first->gameObject()->scene(), engine->persistentScene());
    EXPECT_EQ(AdReporters::attribution.get(), first) << "the ad hub reports to it";
    EXPECT_EQ(attribution->log().CountOf("Initialize"), 1);
}

}  // namespace
