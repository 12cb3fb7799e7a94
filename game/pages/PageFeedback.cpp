/*
 * Plays the light haptic and the shared button sound, skipping the sound when AudioController
 * returns no clips.
 */
#include "game/pages/PageFeedback.h"

#include "game/core/audio/AudioClips.h"
#include "game/core/audio/AudioController.h"
#include "game/core/haptic/Haptic.h"

namespace Veltrane {

// The class needs its qualified name, because inside PageFeedback a plain Haptic means this
// method.
void PageFeedback::Haptic() { Veltrane::Haptic::Play(Veltrane::Haptic::HAPTIC_LIGHT); }

void PageFeedback::Sound() {
    if (AudioClips* clips = AudioController::AudioClips())
        AudioController::PlaySound(clips->buttonSound.get(), 1.0f, 1.0f);
}

}  // namespace Veltrane
