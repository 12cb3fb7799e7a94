/*
 * Ties the toggle to the active flag kept by Haptic, which is read on waking and written on each
 * click.
 */
#include "game/pages/PauseVibrationItem.h"

#include "engine/platform/Log.h"
#include "game/core/haptic/Haptic.h"

namespace Veltrane {

bool PauseVibrationItem::ReadSetting() const { return Haptic::IsActive(); }

void PauseVibrationItem::ApplySetting(bool active) {
    Haptic::SetIsActive(active);
    engine::Log::Info(active ? "[UIPause]: vibration on" : "[UIPause]: vibration off");
}

}  // namespace Veltrane
