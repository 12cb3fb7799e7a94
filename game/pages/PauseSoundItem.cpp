/*
 * Maps one switch onto two volumes, writing both but reading back only the sound volume.
 */
#include "game/pages/PauseSoundItem.h"

#include "engine/platform/Log.h"
#include "game/core/audio/AudioController.h"

namespace Veltrane {

// Any volume but zero reads as on. A volume of 0.3 therefore shows as on, and switching off and on
// again sets 1.0.
bool PauseSoundItem::ReadSetting() const { return AudioController::GetVolume(AudioType::Sound) != 0.0f; }

void PauseSoundItem::ApplySetting(bool active) {
    const float volume = active ? 1.0f : 0.0f;
    AudioController::SetVolume(AudioType::Sound, volume);
    AudioController::SetVolume(AudioType::Music, volume);
    engine::Log::Info(active ? "[UIPause]: sound on" : "[UIPause]: sound off");
}

}  // namespace Veltrane
