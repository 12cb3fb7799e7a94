/*
 * Puts one of two sky materials on two scenes found by name. Waking publishes the component as the
 * shared instance, the first frame gives both scenes skyboxA, and later calls choose the material
 * by a flag. Each scene is handled on its own, so one that is not loaded is skipped with a warning
 * while the other still changes.
 */
#include "game/environment/SkyboxController.h"

#include "engine/core/Engine.h"
#include "engine/core/ResetRegistry.h"
#include "engine/core/Scene.h"
#include "engine/platform/Log.h"
#include "engine/render/RenderSettings.h"

engine::Ref<SkyboxController> SkyboxController::instance;

void SkyboxController::OnWake() { instance = this; }

void SkyboxController::OnFirstFrame() {
    ApplySkyboxToScene(sceneAName, skyboxA.get());
    ApplySkyboxToScene(sceneBName, skyboxA.get());
}

void SkyboxController::SetSkyboxForBothScenes(bool useSkyboxB) {
    engine::Material* material = useSkyboxB ? skyboxB.get() : skyboxA.get();
    ApplySkyboxToScene(sceneAName, material);
    ApplySkyboxToScene(sceneBName, material);
}

void SkyboxController::ApplySkyboxToScene(const std::string& sceneName, engine::Material* material) {
    engine::Engine& engine = engine::Engine::Current();
    engine::Scene* scene = engine.GetSceneByName(sceneName);
    if (scene == nullptr || !scene->isLoaded()) {
        engine::Log::Warning("Scene " + sceneName + " is not loaded!");
        return;
    }
    // Kept before the switch, since RenderSettings::Active() below has to be read with the target
    // scene active.
    engine::Scene* active = engine.activeScene();
    engine.SetActiveScene(scene);
    engine::RenderSettings& settings = engine::RenderSettings::Active();
    settings.setSkybox(material);
    settings.UpdateEnvironment();
    if (active != nullptr) engine.SetActiveScene(active);
}

void SkyboxController::Reset() { instance.reset(); }

namespace {

const engine::ResetHook kResetHook{"SkyboxController", &SkyboxController::Reset};

}  // namespace
