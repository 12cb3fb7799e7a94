#pragma once

#include "engine/core/Component.h"

namespace Veltrane {

// Something a player can be granted: currencies, a skin. Holders grant all
// the rewards on their object together.
class Reward : public engine::Component {
public:
    // Prepares what the reward shows.
    virtual void Initialise() {}
    virtual void ApplyReward() = 0;
    // True once the reward is no longer to be offered.
    virtual bool CheckDisableState() { return false; }
};

}  // namespace Veltrane
