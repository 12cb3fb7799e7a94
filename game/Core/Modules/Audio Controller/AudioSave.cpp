/*
 * Rebuilds the saved volume list from the audio controller's current volumes.
 */
#include "game/Core/Modules/Audio Controller/AudioSave.h"

#include "game/Core/Modules/Audio Controller/AudioController.h"

namespace Veltrane {

void AudioSave::Flush() {
    // Cleared first so repeated flushes do not pile up entries.
    VolumeDatas.clear();
    for (AudioType type : kAudioTypes) VolumeDatas.push_back({static_cast<int>(type), AudioController::GetVolume(type)});
}

}  // namespace Veltrane
