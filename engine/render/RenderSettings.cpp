#include "engine/render/RenderSettings.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace engine {

RenderSettings& RenderSettings::Of(Scene& scene) { return scene.Extension<RenderSettings>(); }

RenderSettings& RenderSettings::Active() {
    static RenderSettings spare;
    Engine* engine = Engine::TryCurrent();
    Scene* scene = engine != nullptr ? engine->activeScene() : nullptr;
    return scene != nullptr ? Of(*scene) : spare;
}

}  // namespace engine
