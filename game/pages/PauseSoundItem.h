#pragma once

#include "game/pages/PauseToggleItem.h"

namespace Veltrane {

// Sound and music on or off together.
class PauseSoundItem : public PauseToggleItem {
protected:
    bool ReadSetting() const override;
    void ApplySetting(bool active) override;
};

}  // namespace Veltrane
