/*
 * Publishes the music source found on its own object through a static reference, so ActivateMusic
 * needs no instance. Until Initialise has run, ActivateMusic does nothing.
 */
#include "game/controller/DefaultMusicController.h"

#include "engine/core/ResetRegistry.h"

namespace Veltrane {

engine::Ref<MusicSource> DefaultMusicController::MusicSource;

void DefaultMusicController::Initialise() {
    // The type is qualified because the static member of the same name hides it here.
    MusicSource = GetComponent<Veltrane::MusicSource>();
    if (MusicSource) MusicSource->Initialise();
}

void DefaultMusicController::ActivateMusic() {
    if (!MusicSource) return;
    MusicSource->Activate();
    MusicSource->SetAsDefault();
}

void DefaultMusicController::Reset() { MusicSource.reset(); }

namespace {

const engine::ResetHook kResetHook{"DefaultMusicController", &DefaultMusicController::Reset, {&MusicSource::Reset}};

}  // namespace

}  // namespace Veltrane
