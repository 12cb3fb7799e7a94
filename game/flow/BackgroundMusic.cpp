/*
 * Keeps one shared music object, claimed on waking, through which the static PlayClick reaches the
 * click's sound source.
 */
#include "game/flow/BackgroundMusic.h"

#include "engine/core/ResetRegistry.h"
#include "engine/platform/Log.h"
#include "game/core/utils/PersistentInstance.h"

engine::Ref<BackgroundMusic> BackgroundMusic::BGM;

void BackgroundMusic::OnWake() {
    if (!Veltrane::PersistentInstance::Claim(BGM, *this))
        engine::Log::Info("[BackgroundMusic]: the music plays on; this copy goes");
}

void BackgroundMusic::PlayClick() {
    BackgroundMusic* music = BGM.get();
    if (music == nullptr) return;
    if (engine::AudioSource* click = music->BTN.get()) click->Play();
}

void BackgroundMusic::Reset() { BGM.reset(); }

namespace {

// The static reference outlives the scene objects, so the reset registry is given a way to clear
// it.
const engine::ResetHook kResetHook{"BackgroundMusic", &BackgroundMusic::Reset};

}  // namespace
