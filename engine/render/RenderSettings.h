#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"

namespace engine {

class Scene;

// The look of one scene: sky, fog and ambient light. Each scene has its own
// (Scene::Extension<RenderSettings>()); `Active()` is the active scene's,
// which is what a frame is drawn with.
class RenderSettings {
public:
    enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

    Material* skybox() const { return skybox_.get(); }
    void setSkybox(Material* material) { skybox_ = material; }

    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    FogMode fogMode = FogMode::ExponentialSquared;
    float fogDensity = 0.01f;
    float fogStartDistance = 0.0f;
    float fogEndDistance = 300.0f;
    Color ambientLight{0.2f, 0.2f, 0.2f, 1.0f};
    float ambientIntensity = 1.0f;

    // Recomputes the ambient light from the sky; counted for tests.
    void UpdateEnvironment() { ++environmentUpdates_; }
    int environmentUpdates() const { return environmentUpdates_; }

    static RenderSettings& Of(Scene& scene);
    // The active scene's settings. Without an engine or scene, a spare set
    // that nothing draws with.
    static RenderSettings& Active();
    // The spare set back to its defaults.
    static void ResetSpare();

private:
    Ref<Material> skybox_;
    int environmentUpdates_ = 0;
};

}  // namespace engine
