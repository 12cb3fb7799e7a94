#include "content/ContentRegistry.h"

#include "content/ProjectLayers.h"
#include "content/boot/BootScene.h"
#include "content/game/GameScene.h"
#include "content/worlds/DemoWorld.h"
#include "content/worlds/IslandWorld.h"
#include "engine/core/Engine.h"

namespace content {

void ContentRegistry::RegisterScenes(engine::Engine& engine) {
    ProjectLayers::Define();
    engine.RegisterScene(BootScene::kName, 0, &BootScene::Build);
    engine.RegisterScene(GameScene::kName, GameScene::kBuildIndex, &GameScene::Build);
    engine.RegisterScene(DemoWorld::kSceneName, DemoWorld::kBuildIndex, &DemoWorld::Build);
    engine.RegisterScene(IslandWorld::kSceneName, IslandWorld::kBuildIndex, &IslandWorld::Build);
}

}  // namespace content
