#pragma once

#include "game/pages/PauseItem.h"

namespace Veltrane {

// Quitting from the pause page: the entry removes itself when it wakes, so
// the game is never left this way; a click would quit.
class PauseQuitItem : public PauseItem {
public:
    void Click() override;

protected:
    void OnWake() override;
};

}  // namespace Veltrane
