/*
 * Checks that a gate tied to a mission id stops the day and night cycle and the weather until that
 * mission reaches the Collected stage. The fixture registers a chain of two missions, and AddGate
 * then creates a gate and steps one frame before a test looks at the two static switches. From
 * there the tests drive the missions with SetStage and watch the switches, the analytics events
 * and the number of handlers left on OnStageChanged. The last test needs no world and covers the
 * stage event itself.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/analytics/FirebaseManager.h"
#include "game/environment/WeatherDisabler.h"
#include "game/missions/Mission.h"
#include "game/missions/MissionsController.h"
#include "tests/game/environment/EnvironmentFixture.h"

namespace environment_test {
namespace {

using Veltrane::Mission;
using Veltrane::MissionsController;
using Veltrane::WeatherDisabler;

// A world's chain of two missions and a gate on one of them.
class WeatherGateTest : public EnvironmentTest {
protected:
    void SetUp() override {
        EnvironmentTest::SetUp();
        AddController();
        for (const char* id : {"m1", "m2"}) {
            auto* mission = engine::GameObject::Create(id)->AddComponent<Mission>();
            mission->id = id;
            missions.emplace_back(mission);
        }
        // The chain is filled before its address is handed over, and AddGate comes later still, so
        // a gate's first frame finds both missions.
        MissionsController::Initialise(&missions);
    }

    WeatherDisabler* AddGate(const char* missionId) {
        auto* gate = engine::GameObject::Create("Gate")->AddComponent<WeatherDisabler>();
        gate->disableWeatherUntillMissionWithIdCompleted = missionId;
        engine->Step(kFrame);
        return gate;
    }

    // Held and Free are not opposites: with just one switch on, both return false, so a
    // half-released world fails either check.
    static bool Held() { return !EnvironmentController::DayNightEnabled() && !EnvironmentController::WeatherEnabled(); }
    static bool Free() { return EnvironmentController::DayNightEnabled() && EnvironmentController::WeatherEnabled(); }

    std::vector<engine::Ref<Mission>> missions;
};

TEST_F(WeatherGateTest, TheCycleWaitsUntilTheMissionIsCollected) {
    auto* analytics = AddAnalytics();
    AddGate("m1");
    EXPECT_TRUE(Held());
    const double start = Now();
    EnvironmentController::SetPreset(EnvironmentPresetType::World1);

    missions[0]->SetStage(Mission::Stage::Active);
    missions[0]->SetStage(Mission::Stage::Finished);
    // Finished is not enough: 120 seconds pass and the world must still be held.
    RunUntil(start + 120.0);
    EXPECT_TRUE(Held());
    EXPECT_TRUE(analytics->SentEvents().empty() || analytics->SentEvents().back() != "night_time");

    missions[0]->SetStage(Mission::Stage::Collected);
    EXPECT_TRUE(Free());
    EXPECT_EQ(missions[0]->OnStageChanged.Count(), 0u) << "unsubscribed";
    const double released = Now();
    RunUntil(released + 5.1);
    ASSERT_FALSE(analytics->SentEvents().empty());
    EXPECT_EQ(analytics->SentEvents().back(), "night_time") << "the held blend runs once released";
}

TEST_F(WeatherGateTest, ACollectedOrUnknownMissionHoldsNothing) {
    missions[1]->SetStage(Mission::Stage::Collected);
    // m2 was collected above and m9 names neither mission, so there is nothing to wait for.
    for (const char* id : {"m2", "m9", ""}) {
        SCOPED_TRACE(id);
        WeatherDisabler* gate = AddGate(id);
        EXPECT_TRUE(Free());
        EXPECT_FALSE(gate->subscribedToTheMission);
    }
    // m1 is still uncollected and would hold the world if the chain were loaded.
    MissionsController::Unload();
    AddGate("m1");
    EXPECT_TRUE(Free()) << "no chain loaded";
}

TEST_F(WeatherGateTest, AGateThatGoesWhileHoldingReleasesTheCycle) {
    WeatherDisabler* gate = AddGate("m1");
    ASSERT_TRUE(Held());
    engine::Object::DestroyImmediate(gate->gameObject());
    EXPECT_TRUE(Free());
    EXPECT_EQ(missions[0]->OnStageChanged.Count(), 0u);
    missions[0]->SetStage(Mission::Stage::Collected);
    EXPECT_TRUE(Free());
}

TEST(MissionStage, EverySetStageRaisesTheEventWithThePreviousStage) {
    engine::Engine engine;
    auto* mission = engine::GameObject::Create("m")->AddComponent<Mission>();
    std::vector<std::pair<Mission::Stage, Mission::Stage>> seen;
    mission->OnStageChanged.Add(
        [&](Mission::Stage previous, Mission::Stage current) { seen.emplace_back(previous, current); });
    mission->SetStage(Mission::Stage::Active);
    // Setting the same stage again still raises the event, here as Active to Active.
    mission->SetStage(Mission::Stage::Active);
    EXPECT_EQ(
        seen,
        (std::vector<std::pair<Mission::Stage, Mission::Stage>>{{Mission::Stage::Uninitialised, Mission::Stage::Active},
                                                                {Mission::Stage::Active, Mission::Stage::Active}}));
    EXPECT_EQ(mission->MissionStage(), Mission::Stage::Active);
}

}  // namespace
}  // namespace environment_test
