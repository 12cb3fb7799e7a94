#pragma once

#include <string>

#include "engine/core/Component.h"
#include "game/tools/InteractionAnimationType.h"

namespace Veltrane {

// The root component of a tool a character holds while it works. The
// character's interaction tells it when it comes into the hand, when a strike
// lands, when the swing raises a named event and when it is put away.
class ToolBehavior : public engine::Component {
public:
    virtual void Initialise(InteractionAnimationType /*animationType*/) {}
    virtual void OnToolEnabled() {}
    virtual void OnToolDisabled() {}
    virtual void OnHitPerformed() {}
    virtual void OnCustomEventInvoked(const std::string& /*eventName*/) {}
};

}  // namespace Veltrane
