/*
 * Rebuilds the saved list through GetVolume, so a channel never set is written as 1.
 */
#include "game/core/audio/AudioSave.h"

#include "game/core/audio/AudioController.h"

namespace Veltrane {

void AudioSave::Flush() {
    VolumeDatas.clear();
    for (AudioType type : kAudioTypes)
        VolumeDatas.push_back({static_cast<int>(type), AudioController::GetVolume(type)});
}

}  // namespace Veltrane
