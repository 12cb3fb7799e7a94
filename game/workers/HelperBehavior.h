#pragma once

#include "engine/core/Component.h"
#include "game/core/utils/SimpleCallback.h"

namespace Veltrane {

// A worker character of the world. For now only whether it has been opened
// and the event of its opening exist; its record, tasks, states and graphics
// join it later.
class HelperBehavior : public engine::Component {
public:
    // Raised when the worker opens.
    SimpleCallback HelperUnlocked;

    bool IsOpened() const { return isOpened; }

    // The worker's linked element opened: it is unlocked and says so.
    void OnLinkedElementOpened();

private:
    bool isOpened = false;
};

}  // namespace Veltrane
