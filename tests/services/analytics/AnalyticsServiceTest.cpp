// The analytics stand-ins: the fake's verbs, and the offline default's check
// (answered off the main thread at the next frame) and event file.

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "services/analytics/FakeAnalyticsService.h"
#include "services/analytics/OfflineAnalyticsService.h"
#include "services/core/ServiceDelivery.h"
#include "services/core/ServiceError.h"
#include "tests/fixtures/EngineTest.h"

using services::AnalyticsParameter;
using services::DependencyStatus;

namespace {

using AnalyticsServiceTest = testing_support::EngineTest;

// Each line must be a complete JSON document: parse throws on a broken one, which fails the test.
// The ordered type keeps members as they were written, and the parameter check relies on that. A
// file that cannot be opened gives an empty list.
std::vector<nlohmann::ordered_json> ReadLines(const std::filesystem::path& file) {
    std::vector<nlohmann::ordered_json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::ordered_json::parse(line));
    return lines;
}

TEST_F(AnalyticsServiceTest, TheFakeAnswersChecksOnAWorkerOrThroughTheMainQueueAndThrowsWhenArmed) {
    services::FakeAnalyticsService fake;
    std::vector<DependencyStatus> answers;
    std::thread::id answeredOn;
    // The first answer arrives on a worker thread and writes to these locals without a lock. That
    // is sound because CompleteCheck joins the worker before it returns, so the test reads them
    // afterwards.
    fake.CheckAndFixDependencies([&](DependencyStatus status) {
        answers.push_back(status);
        answeredOn = std::this_thread::get_id();
    });
    EXPECT_EQ(fake.PendingChecks(), 1);
    fake.CompleteCheck(DependencyStatus::UnavailableUpdating);
    EXPECT_EQ(answers, std::vector<DependencyStatus>{DependencyStatus::UnavailableUpdating}) << "joined";
    EXPECT_NE(answeredOn, std::this_thread::get_id());

    fake.CheckAndFixDependencies([&](DependencyStatus status) { answers.push_back(status); });
    // By way of the main queue the answer is only posted: the list still has one entry until
    // DeliverPending runs it.
    fake.CompleteCheck(DependencyStatus::Available, services::FakeAnalyticsService::CheckThread::MainQueue);
    EXPECT_EQ(answers.size(), 1u);
    services::ServiceDelivery::DeliverPending();
    EXPECT_EQ(answers.back(), DependencyStatus::Available);

    // Arms a single call: the event "a" is refused and the next one goes through. Events holds
    // accepted events only, while the call count includes both.
    fake.ThrowOnNext("refused");
    EXPECT_THROW(fake.LogEvent("a"), services::ServiceError);
    const std::vector<AnalyticsParameter> parameters{{"n", 1.5}, {"t", std::string("x")}};
    fake.LogEvent("b", parameters);
    EXPECT_EQ(fake.Events(), (std::vector<services::AnalyticsEvent>{{"b", parameters}}));
    EXPECT_EQ(fake.CountOf("LogEvent"), 2) << "the refused call is still on record";
    // The check is armed by a call of its own, apart from ThrowOnNext.
    fake.ThrowOnCheck("down");
    EXPECT_THROW(fake.CheckAndFixDependencies([](DependencyStatus) {}), services::ServiceError);
}

TEST_F(AnalyticsServiceTest, TheOfflineCheckReportsAvailableAtTheNextFrameOffTheMainThread) {
    services::OfflineAnalyticsService offline;
    // Atomic because the worker adds to it while the test reads it. The plain answeredOn is
    // written before the increment, so once the test has seen the count at 1 the thread id is
    // complete as well.
    std::atomic<int> calls{0};
    std::thread::id answeredOn;
    offline.CheckAndFixDependencies([&](DependencyStatus status) {
        EXPECT_EQ(status, DependencyStatus::Available);
        answeredOn = std::this_thread::get_id();
        ++calls;
    });
    EXPECT_EQ(calls, 0) << "never inside the call";
    Step();
    EXPECT_EQ(calls, 1);
    EXPECT_NE(answeredOn, std::this_thread::get_id());
    EXPECT_TRUE(log->Contains("[Analytics]: dependencies checked: Available"));
}

TEST_F(AnalyticsServiceTest, TheOfflineServiceWritesEachEventWholeToItsFileAndOnlyTheNameToTheLog) {
    // A link left at the file's name is replaced, never written through.
    const std::filesystem::path target = dataDir / "elsewhere.txt";
    // The temporary stream closes at the end of the statement, so the text is in the file before
    // the service starts.
    std::ofstream(target) << "keep\n";
    std::filesystem::create_symlink(target, dataDir / services::OfflineAnalyticsService::kFileName);
    {
        // The inner block destroys the service before its file is read back, so the events are not
        // still sitting in an open stream.
        services::OfflineAnalyticsService offline;
        // Moves the clock off zero, so the time of 0.5 checked below must come from the clock and
        // not from a default.
        StepSeconds(0.5f);
        offline.LogEvent("gameplay_start");
        const std::vector<AnalyticsParameter> parameters{{"ad_platform", std::string("AppLovin")},
                                                         {"ad_unit_name", std::string("1111111111111111")},
                                                         {"value", 0.0025},
                                                         {"currency", std::string("USD")}};
        offline.LogEvent("ad_impression", parameters);
        EXPECT_EQ(offline.file().Path(), dataDir / services::OfflineAnalyticsService::kFileName);
    }
    std::ifstream kept(target);
    std::string text;
    std::getline(kept, text);
    EXPECT_EQ(text, "keep");

    const std::vector<nlohmann::ordered_json> lines = ReadLines(dataDir / services::OfflineAnalyticsService::kFileName);
    // Stops here on a wrong count, since the checks below index both lines.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event"], "gameplay_start");
    // An event logged without parameters still has the member, as an empty one.
    EXPECT_TRUE(lines[0]["parameters"].empty());
    EXPECT_NEAR(lines[0]["time"].get<double>(), 0.5, 1e-6);
    EXPECT_EQ(lines[1]["event"], "ad_impression");
    // Comparing the dumped text checks order as well as values. A JSON type that sorts its keys
    // would put currency before value and fail here.
    EXPECT_EQ(lines[1]["parameters"].dump(),
              R"({"ad_platform":"AppLovin","ad_unit_name":"1111111111111111","value":0.0025,"currency":"USD"})")
        << "in the order given";
    EXPECT_TRUE(log->Contains("[Analytics]: event gameplay_start"));
    EXPECT_TRUE(log->Contains("[Analytics]: event ad_impression"));
    EXPECT_FALSE(log->Contains("1111111111111111")) << "unit ids stay out of the log";
}

TEST_F(AnalyticsServiceTest, AnOfflineFileThatCannotBeMadeIsReportedOnceAndTheEventsStillGo) {
    // A directory already holding the file's name makes it impossible to open a file there.
    std::filesystem::create_directory(dataDir / services::OfflineAnalyticsService::kFileName);
    services::OfflineAnalyticsService offline;
    offline.LogEvent("one");
    offline.LogEvent("two");
    // Two events lead to one warning, so the failure is not repeated for each event, and the
    // second event still reaches the log.
    EXPECT_EQ(log->Count(engine::LogLevel::Warning), 1);
    EXPECT_TRUE(log->Contains("[Analytics]: event two"));
}

}  // namespace
