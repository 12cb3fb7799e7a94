// The first scene brings up the analytics and attribution reporters on the
// offline services; after a short session the services' files in the data
// folder hold what the game reported.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/ContentRegistry.h"
#include "engine/core/Engine.h"
#include "game/analytics/FirebaseEventHandler.h"
#include "game/analytics/FirebaseManager.h"
#include "game/analytics/SolarEngineMMP.h"
#include "game/core/save/SaveController.h"
#include "services/analytics/DependencyStatus.h"
#include "services/analytics/OfflineAnalyticsService.h"
#include "services/attribution/OfflineAttributionService.h"
#include "tests/fixtures/EngineTest.h"
#include "tests/fixtures/LogChecks.h"
#include "tests/fixtures/SceneFlow.h"

namespace {

// Plays one session on the offline services, then checks that what the game reported can be read
// back from the files those services wrote. The fixture registers the scenes once the base class
// has an engine, and at the end lets save writes finish before it drops that engine. The test
// looks at the live objects and the log first, then parses both files and compares them with exact
// expectations. A file that can't be opened reads as an empty list, so a service that wrote
// nothing fails the comparison.
std::vector<nlohmann::json> ReadLines(const std::filesystem::path& file) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(file);
    // One JSON document per line: a blank or cut-off line makes parse throw, which fails the test.
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

class AnalyticsObjectsTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        content::ContentRegistry::RegisterScenes(*engine);
    }
    void TearDown() override {
        Veltrane::SaveController::WaitForPendingWrites();
        engine.reset();
        EngineTest::TearDown();
    }
};

TEST_F(AnalyticsObjectsTest, AShortSessionLeavesTheGamesEventsInTheOfflineServicesFiles) {
    // Long enough for a night and the next day.
    testing_support::BootIntoTheGameScene(*engine);
    // About 5100 frames. DayNightTest sees night at 80 s and day at 160 s of world time, so 170 s
    // covers both changes.
    engine->StepSeconds(170.0f, 1.0f / 30.0f);

    ASSERT_TRUE(FirebaseManager::instance);
    ASSERT_TRUE(SolarEngineMMP::instance);
    EXPECT_EQ(FirebaseManager::instance->gameObject()->scene(), engine->persistentScene());
    EXPECT_EQ(SolarEngineMMP::instance->gameObject()->scene(), engine->persistentScene());
    EXPECT_EQ(FirebaseManager::instance->dependencyStatus(), services::DependencyStatus::Available);
    ASSERT_TRUE(FirebaseEventHandler::instance);
    EXPECT_TRUE(FirebaseEventHandler::instance->firebaseInitialized);
    EXPECT_TRUE(log->Contains("KX >>Enabling data collection Firebase."));
    // This line and the next are logged as errors in a good run, yet UnexpectedErrors must return
    // nothing at the end, so that helper has to let them pass.
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "This is not an EU User  ---- Hide Consent Form"));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "SEHandler: Initialization success"));

    std::vector<std::string> events;
    double previous = 0;
    for (const nlohmann::json& line : ReadLines(dataDir / services::OfflineAnalyticsService::kFileName)) {
        events.push_back(line["event"]);
        EXPECT_TRUE(line["parameters"].empty());
        // Times may repeat but not go back; starting from 0 also rejects a negative first time.
        EXPECT_GE(line["time"].get<double>(), previous);
        previous = line["time"].get<double>();
    }
    // The player stays outside: the night creature strikes it down, and the
    // revive panel opens at its death.
    EXPECT_EQ(events, (std::vector<std::string>{"gameplay_start", "night_time", "revive", "day_time"}));
    EXPECT_EQ(FirebaseManager::instance->SentEvents(), events);

    const std::vector<nlohmann::json> attribution = ReadLines(dataDir / services::OfflineAttributionService::kFileName);
    // Stops here on any other count, since the lines below index both entries.
    ASSERT_EQ(attribution.size(), 2u);
    EXPECT_EQ(attribution[0]["call"], "PreInitialize");
    EXPECT_EQ(attribution[1]["call"], "Initialize");
    EXPECT_EQ(attribution[1]["gdprArea"], false) << "the offline primary network places nobody in the area";
    EXPECT_EQ(testing_support::UnexpectedErrors(*log), std::vector<std::string>{});
}

}  // namespace
