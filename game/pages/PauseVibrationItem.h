#pragma once

#include "game/pages/PauseToggleItem.h"

namespace Veltrane {

// Vibration on or off.
class PauseVibrationItem : public PauseToggleItem {
protected:
    bool ReadSetting() const override;
    void ApplySetting(bool active) override;
};

}  // namespace Veltrane
