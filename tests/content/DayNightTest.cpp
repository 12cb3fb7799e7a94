// The game's day and night as the program runs them: the first world's day
// gives way to night 80 s after it loads and night to the next day 80 s
// later, with the night creature, both scenes' skies and the day counter.

#include <gtest/gtest.h>

#include "content/ContentRegistry.h"
#include "content/game/EnvironmentAssets.h"
#include "content/game/GameScene.h"
#include "content/worlds/DemoWorld.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "game/controller/GameController.h"
#include "game/core/save/SaveController.h"
#include "game/environment/DaySystem.h"
#include "game/environment/EnvironmentController.h"
#include "game/fire/Fireplace.h"
#include "tests/fixtures/EngineTest.h"
#include "tests/fixtures/LogChecks.h"
#include "tests/fixtures/SceneFlow.h"

using namespace Veltrane;

namespace {

// Drives the real start-up and world through one full day and night, and checks the state shortly
// before or after each change. Times are counted from worldLoadedAt, which BootUntilTheWorldIsUp
// sets once the day-night routine is running, so it has to come before any RunUntilWorldTime. The
// frame length here bounds how far a run can overshoot its target.
constexpr float kFrame = 1.0f / 60.0f;

class DayNightTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        content::ContentRegistry::RegisterScenes(*engine);
    }
    // The engine goes before the base class tears down, and pending save writes are waited for
    // before either.
    void TearDown() override {
        SaveController::WaitForPendingWrites();
        engine.reset();
        EngineTest::TearDown();
    }
    // Runs until `seconds` of game time have passed since the world loaded.
    void RunUntilWorldTime(double seconds) {
        while (engine->clocks().time < worldLoadedAt + seconds) engine->Step(kFrame);
    }
    void BootUntilTheWorldIsUp() {
        // The boot helper may return before the routine runs, so frames are stepped until it does;
        // the start time is then known to about a frame.
        testing_support::BootIntoTheGameScene(*engine);
        while (!EnvironmentController::IsDayNightRoutineRunning()) engine->Step(kFrame);
        worldLoadedAt = engine->clocks().time;
    }
    // Compares addresses, so an equal copy of the material doesn't count. Both scenes must be
    // loaded, as their pointers are dereferenced unchecked.
    bool SkyIs(const engine::Material& sky) const {
        return engine::RenderSettings::Of(*engine->GetSceneByName(content::GameScene::kName)).skybox() == &sky &&
            engine::RenderSettings::Of(*engine->GetSceneByName(content::DemoWorld::kSceneName)).skybox() == &sky;
    }

    double worldLoadedAt = 0;
};

TEST_F(DayNightTest, TheFirstWorldGoesThroughANightIntoTheNextDay) {
    BootUntilTheWorldIsUp();
    content::EnvironmentAssets& assets = content::EnvironmentAssets::Get();
    ASSERT_TRUE(Fireplace::instance && Fireplace::instance->NightCreature);
    engine::GameObject& creature = *Fireplace::instance->NightCreature;
    RunUntilWorldTime(1.0);
    EXPECT_TRUE(SkyIs(assets.daySky));
    EXPECT_FALSE(creature.activeSelf());
    EXPECT_EQ(EnvironmentController::Light()->color, assets.world1.dayPreset.lightColor);

    // A run ends at most about one frame late, so this stops near 79.92 s, still before the change
    // at 80 s. The 80.1 s below leaves some six frames for the change to show.
    RunUntilWorldTime(79.9);
    EXPECT_FALSE(GameController::instance->isNight);
    RunUntilWorldTime(80.1);
    EXPECT_TRUE(GameController::instance->isNight);
    EXPECT_TRUE(creature.activeSelf());
    EXPECT_TRUE(SkyIs(assets.nightSky));
    EXPECT_TRUE(log->Contains("[Analytics]: event night_time"));

    // Measured from the world's load, not from the last call: about 80 s more are run here.
    RunUntilWorldTime(160.1);
    EXPECT_FALSE(GameController::instance->isNight);
    EXPECT_FALSE(creature.activeSelf());
    EXPECT_TRUE(SkyIs(assets.daySky));
    EXPECT_TRUE(log->Contains("[Analytics]: event day_time"));
    EXPECT_TRUE(log->Contains("New Day: 1"));
    // The counter is read from the stored preferences, so the new day must have been stored and
    // not just logged.
    EXPECT_EQ(engine::Preferences::GetInt(DaySystem::kCurrentDayKey), 1);
    EXPECT_EQ(testing_support::UnexpectedErrors(*log), std::vector<std::string>{});
    EXPECT_EQ(log->Count(engine::LogLevel::Warning), 0);
}

}  // namespace
