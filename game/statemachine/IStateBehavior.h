#pragma once

#include <functional>

#include "engine/core/Event.h"

namespace Veltrane {

// One state of a state machine, as the machine drives it.
class IStateBehavior {
public:
    virtual ~IStateBehavior() = default;

    virtual void OnUpdate() = 0;
    virtual void OnEnd() = 0;
    virtual void OnStart() = 0;
    // The machine hears of the state's finish through this subscription and
    // hands the token back when the state ends.
    virtual engine::Subscription SubscribeOnFinish(std::function<void()> callback) = 0;
    virtual void UnsubscribeFromFinish(engine::Subscription subscription) = 0;
};

}  // namespace Veltrane
