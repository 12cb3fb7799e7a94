/*
 * Starts the sound service, handing over the 3D settings first so that the first sources are made
 * with them.
 */
#include "game/core/audio/AudioControllerInitModule.h"

namespace Veltrane {

void AudioControllerInitModule::CreateComponent(engine::GameObject& /*holderObject*/) {
    AudioController::OverrideDefaultSettings(rolloffCurve, maxDistance, spread);
    AudioController::Initialise(audioSettings.get(), audioSourcesPoolSize);
}

}  // namespace Veltrane
