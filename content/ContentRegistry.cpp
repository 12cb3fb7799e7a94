#include "content/ContentRegistry.h"

#include "content/ProjectLayers.h"
#include "content/boot/BootScene.h"
#include "engine/core/Engine.h"

namespace content {

void ContentRegistry::RegisterScenes(engine::Engine& engine) {
    ProjectLayers::Define();
    engine.RegisterScene(BootScene::kName, 0, &BootScene::Build);
}

}  // namespace content
