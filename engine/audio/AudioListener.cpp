/*
 * Keeps the pause and volume switches that are shared by the whole game, and finds the listener in
 * use by searching the scene objects on demand, so no pointer to it can go stale. AudioSystem
 * reads `pause` before moving any source.
 */
#include "engine/audio/AudioListener.h"

#include "engine/core/Engine.h"
#include "engine/core/ResetRegistry.h"
#include "engine/platform/Log.h"

namespace engine {

bool AudioListener::pause = false;
float AudioListener::volume = 1.0f;

void AudioListener::ResetGlobals() {
    pause = false;
    volume = 1.0f;
}

namespace {

// Puts the globals in the reset registry, since as statics they outlive any one engine.
const ResetHook kResetHook{"AudioListener", &AudioListener::ResetGlobals};

}  // namespace

AudioListener* AudioListener::current() {
    Engine* engine = Engine::TryCurrent();
    if (engine == nullptr) return nullptr;
    for (AudioListener* l : engine->FindObjectsOfType<AudioListener>())
        if (l->isActiveAndEnabled()) return l;
    return nullptr;
}

void AudioListener::OnEngineEnable() {
    Engine* engine = Engine::TryCurrent();
    if (engine == nullptr) return;
    int enabled = 0;
    for (AudioListener* l : engine->FindObjectsOfType<AudioListener>())
        if (l->isActiveAndEnabled()) ++enabled;
    if (enabled > 1)
        Log::Warning("[Audio]: there are " + std::to_string(enabled) + " audio listeners; keep exactly one");
}

}  // namespace engine
