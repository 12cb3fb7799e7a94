#pragma once

#include "game/pages/PauseItem.h"

namespace Veltrane {

// Back to the main menu; present only when the game has one.
class PauseExitItem : public PauseItem {
public:
    static constexpr float kClosingTimeScale = 0.1f;
    void Click() override;

protected:
    void OnWake() override;
};

}  // namespace Veltrane
