/*
 * Sets up the project's layers, then hands the engine a build function for each scene under a name
 * and a build index. The menu and game builders are each registered under two names, the second
 * time with index -1.
 */
#include "content/ContentRegistry.h"

#include "content/ProjectLayers.h"
#include "content/boot/BootScene.h"
#include "content/flow/MainMenuScene.h"
#include "content/flow/StartupScreen.h"
#include "content/game/GameScene.h"
#include "content/worlds/DemoWorld.h"
#include "content/worlds/IslandWorld.h"
#include "engine/core/Engine.h"
#include "game/flow/SceneNames.h"

namespace content {

void ContentRegistry::RegisterScenes(engine::Engine& engine, const BootChoices& choices) {
    ProjectLayers::Define();
    // The choices are captured by value because the engine keeps this function after the call
    // returns, when a defaulted argument, being a temporary, is already gone.
    engine.RegisterScene(BootScene::kName, 0, [choices](engine::Scene& scene) { BootScene::Build(scene, choices); });
    engine.RegisterScene(StartupScreen::kName, StartupScreen::kBuildIndex, &StartupScreen::Build);
    engine.RegisterScene(MainMenuScene::kName, MainMenuScene::kBuildIndex, &MainMenuScene::Build);
    // The in-game home button's name for the menu.
    engine.RegisterScene(SceneNames::kMainMenuFromGame, -1, &MainMenuScene::Build);
    engine.RegisterScene(GameScene::kName, GameScene::kBuildIndex, &GameScene::Build);
    // The level select's name for the game.
    engine.RegisterScene(SceneNames::kLevelGame, -1, &GameScene::Build);
    engine.RegisterScene(DemoWorld::kSceneName, DemoWorld::kBuildIndex, &DemoWorld::Build);
    engine.RegisterScene(IslandWorld::kSceneName, IslandWorld::kBuildIndex, &IslandWorld::Build);
}

}  // namespace content
