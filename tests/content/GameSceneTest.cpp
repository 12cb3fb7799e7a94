// The program's road into the game, run as the program runs it: the start-up
// scene brings the framework up and leads into the game scene, which loads
// the saved world (or the first) and spawns the player; a world switch runs
// behind the overlay and is remembered in the save.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "content/ContentRegistry.h"
#include "content/game/GameScene.h"
#include "content/tools/AxeLook.h"
#include "content/worlds/DemoWorld.h"
#include "content/worlds/IslandWorld.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "game/analytics/FirebaseManager.h"
#include "game/buildings/BuildingComplexBehavior.h"
#include "game/controller/GameController.h"
#include "game/core/save/SaveController.h"
#include "game/core/startup/GameLoading.h"
#include "game/core/ui/UIController.h"
#include "game/flow/AxeChange.h"
#include "game/navigation/NavMeshController.h"
#include "game/pages/UIGame.h"
#include "game/player/PlayerBehavior.h"
#include "game/world/WorldBehavior.h"
#include "game/world/WorldController.h"
#include "tests/fixtures/EngineTest.h"
#include "tests/fixtures/LogChecks.h"
#include "tests/fixtures/SceneFlow.h"

using namespace Veltrane;

namespace {

// Boots through the start-up scene into the game, then checks the loaded world, the spawned player
// and a switch between two worlds. Boot leaves four seconds of frames for the game to settle, and
// Restart repeats it on a rebooted engine, so state carries over through the data folder alone.
// WorldController supplies the current world and player to both tests, and scene lookups by name
// tell which world is loaded.
constexpr float kFrame = 1.0f / 60.0f;

class GameSceneTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        content::ContentRegistry::RegisterScenes(*engine);
    }
    void Boot() {
        testing_support::BootIntoTheGameScene(*engine);
        RunSeconds(4.0f);
    }
    void RunSeconds(float seconds) { engine->StepSeconds(seconds, kFrame); }
    // Scenes are registered on an engine, so the rebooted one needs them again before Boot can
    // load any. Pointers into the former engine's scenes must not be used after this call.
    void Restart() {
        Reboot();
        content::ContentRegistry::RegisterScenes(*engine);
        Boot();
    }
    // Asked anew at each call because a switch replaces the world and its scene. A world must be
    // current, since nothing here checks for null.
    static engine::Scene* WorldScene() { return WorldController::WorldBehavior()->gameObject()->scene(); }
};

TEST_F(GameSceneTest, TheGameLoadsTheFirstWorldAndSpawnsThePlayerAtItsSpawnPoint) {
    Boot();
    ASSERT_NE(engine->GetSceneByName(content::GameScene::kName), nullptr);
    ASSERT_NE(engine->GetSceneByName(content::DemoWorld::kSceneName), nullptr);
    ASSERT_TRUE(WorldController::WorldBehavior() != nullptr);
    EXPECT_EQ(WorldController::CurrentWorld()->ID(), content::DemoWorld::kWorldId);

    ASSERT_TRUE(WorldController::CurrentPlayer);
    EXPECT_EQ(WorldController::CurrentPlayer->scene(), WorldScene()) << "the player goes with its world";
    // Where it was placed, standing on the mesh that was built after.
    const engine::Vector3 at = WorldController::CurrentPlayer->transform()->position();
    const engine::Vector3 spawn = WorldController::WorldBehavior()->SpawnPoint()->position();
    // Across the ground the player must be at the spawn point to within float rounding, while
    // height may differ by 0.25: a spawn at y = 1 accepts 0.75 to 1.25.
    EXPECT_FLOAT_EQ(at.x, spawn.x);
    EXPECT_FLOAT_EQ(at.z, spawn.z);
    EXPECT_NEAR(at.y, spawn.y, 0.25f);
    EXPECT_TRUE(WorldController::playerBehavior && WorldController::playerBehavior->IsInitialised());
    EXPECT_TRUE(WorldController::CurrentPlayer->CompareTag("Player"));

    EXPECT_TRUE(UIController::GetPage<UIGame>()->IsPageDisplayed());
    EXPECT_TRUE(GameController::instance->TorchLightFill && GameController::instance->TorchAdText);
    EXPECT_TRUE(NavMeshController::IsNavMeshCalculated());
    EXPECT_TRUE(GameLoading::IsReadyToHide());
    EXPECT_TRUE(log->Contains("[Analytics]: event gameplay_start"));
    EXPECT_EQ(testing_support::UnexpectedErrors(*log), std::vector<std::string>{});
    // Stricter than the error check above, which lets expected errors through: not one warning is
    // allowed.
    EXPECT_EQ(log->Count(engine::LogLevel::Warning), 0);
}

// A plot whose building also answers the ground (a storage) must still start
// its chain: each chain of the first world asks for its price once it loads.
TEST_F(GameSceneTest, EveryBuildingChainOfTheFirstWorldWaitsForItsPriceOnceTheWorldLoads) {
    Boot();
    std::vector<BuildingComplexBehavior*> chains;
    for (engine::GameObject* root : WorldScene()->GetRootGameObjects()) {
        for (BuildingComplexBehavior* chain : root->GetComponentsInChildren<BuildingComplexBehavior>(true))
            chains.push_back(chain);
    }
    ASSERT_GE(chains.size(), 4u);
    for (BuildingComplexBehavior* chain : chains) EXPECT_TRUE(chain->IsInitialised()) << chain->id;
    EXPECT_TRUE(log->Contains("[Unlock]: storage_plot waits for its price: 4 Wood, 2 Stone"));
    EXPECT_EQ(testing_support::UnexpectedErrors(*log), std::vector<std::string>{});
}

TEST_F(GameSceneTest, ASwitchToTheSecondWorldAndBackIsRememberedAcrossRuns) {
    Boot();
    std::vector<std::string> steps;
    // Both callbacks write to steps by reference, so it has to outlive the switch, which is given
    // 90 frames to finish below.
    GameController::LoadWorld(
        content::IslandWorld::kWorldId, [&] { steps.push_back("old world unloaded"); },
        [&] { steps.push_back("new world shown"); });
    RunSeconds(1.5f);
    // Comparing the whole list checks the order and also that each callback ran exactly once.
    EXPECT_EQ(steps, (std::vector<std::string>{"old world unloaded", "new world shown"}));
    EXPECT_EQ(engine->GetSceneByName(content::DemoWorld::kSceneName), nullptr);
    ASSERT_NE(engine->GetSceneByName(content::IslandWorld::kSceneName), nullptr);
    EXPECT_EQ(WorldController::CurrentPlayer->scene(), WorldScene());
    // The save's record must already name the new world here, because the next run picks its world
    // from it.
    EXPECT_EQ(WorldController::worldGlobalSave->worldID, content::IslandWorld::kWorldId);

    // The next run starts where this one left off, though nothing else changed
    // after the switch.
    engine->Step(kFrame);
    // Has to come before Restart: the second run learns of the switch from what was saved.
    SaveController::Save();
    Restart();
    ASSERT_NE(engine->GetSceneByName(content::IslandWorld::kSceneName), nullptr);
    EXPECT_EQ(engine->GetSceneByName(content::DemoWorld::kSceneName), nullptr);

    // Goes back without callbacks, which are optional, and from a world that was loaded from the
    // save and not reached by a switch.
    GameController::LoadWorld(content::DemoWorld::kWorldId);
    RunSeconds(1.5f);
    ASSERT_NE(engine->GetSceneByName(content::DemoWorld::kSceneName), nullptr);
    EXPECT_EQ(engine->GetSceneByName(content::IslandWorld::kSceneName), nullptr);
    EXPECT_EQ(testing_support::UnexpectedErrors(*log), std::vector<std::string>{});
}

// The axe's rewarded look is the game scene's: Home and play again start a
// new game scene, and with it the plain axe.
TEST_F(GameSceneTest, TheAxesRewardedLookLastsUntilTheGameSceneIsLeft) {
    Boot();
    content::AxeLook& look = content::AxeLook::Get();
    ASSERT_EQ(look.material.mainTexture(), &look.plain);
    std::vector<AxeChange*> zones = engine->FindObjectsOfType<AxeChange>();
    ASSERT_EQ(zones.size(), 1u);
    zones.front()->GiveReward();
    engine::Texture* rewarded = look.material.mainTexture();
    ASSERT_NE(rewarded, &look.plain);

    GameController::LoadWorld(content::IslandWorld::kWorldId);
    RunSeconds(1.5f);
    GameController::LoadWorld(content::DemoWorld::kWorldId);
    RunSeconds(1.5f);
    EXPECT_EQ(look.material.mainTexture(), rewarded) << "a world change stays in the game scene";

    engine->LoadScene(content::GameScene::kName);
    RunSeconds(4.0f);
    ASSERT_NE(engine->GetSceneByName(content::DemoWorld::kSceneName), nullptr);
    EXPECT_EQ(look.material.mainTexture(), &look.plain);
    zones = engine->FindObjectsOfType<AxeChange>();
    ASSERT_EQ(zones.size(), 1u);
    zones.front()->GiveReward();
    EXPECT_EQ(look.material.mainTexture(), rewarded) << "and the new scene's zone gives it again";
}

}  // namespace
