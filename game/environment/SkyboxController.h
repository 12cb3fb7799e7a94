#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"

// Swaps the sky between a day and a night material in two named scenes at
// once (the game scene and the world scene).
class SkyboxController : public engine::Component {
public:
    static engine::Ref<SkyboxController> instance;

    // Set on the component.
    std::string sceneAName;
    std::string sceneBName;
    engine::Ref<engine::Material> skyboxA;  // day
    engine::Ref<engine::Material> skyboxB;  // night

    // True for night.
    void SetSkyboxForBothScenes(bool useSkyboxB);

    static void Reset();

protected:
    void OnWake() override;
    void OnFirstFrame() override;

private:
    // Each scene's sky goes with that scene's own render settings, so the
    // scene is made active for the change and the active one restored.
    void ApplySkyboxToScene(const std::string& sceneName, engine::Material* material);
};
