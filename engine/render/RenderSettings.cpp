/*
 * Finds a scene's render settings, with one process-wide spare for when no scene is active. Active
 * chooses afresh on each call, so a reference kept across a scene change still points at the
 * earlier scene's settings.
 */
#include "engine/render/RenderSettings.h"

#include "engine/core/Engine.h"
#include "engine/core/ResetRegistry.h"
#include "engine/core/Scene.h"

namespace engine {

RenderSettings& RenderSettings::Of(Scene& scene) { return scene.Extension<RenderSettings>(); }

namespace {

RenderSettings& Spare() {
    // Built on first use, so it does not depend on the order in which other statics start.
    static RenderSettings spare;
    return spare;
}

}  // namespace

RenderSettings& RenderSettings::Active() {
    Engine* engine = Engine::TryCurrent();
    Scene* scene = engine != nullptr ? engine->activeScene() : nullptr;
    return scene != nullptr ? Of(*scene) : Spare();
}

void RenderSettings::ResetSpare() { Spare() = RenderSettings{}; }

namespace {

const ResetHook kResetHook{"RenderSettings", &RenderSettings::ResetSpare};

}  // namespace

}  // namespace engine
