#pragma once

#include <functional>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/core/utils/SimpleCallback.h"
#include "game/statemachine/IStateBehavior.h"

namespace Veltrane {

// The usual base of a state: it knows the object it drives (a worker, an
// enemy) and raises `OnFinished` when its job is over. The hooks are empty,
// so a state overrides only the moments it cares about.
template <class Owner>
class StateBehavior : public IStateBehavior {
public:
    explicit StateBehavior(Owner* target) : target(target) {}

    Owner* Target() const { return target.get(); }
    engine::Vector3 Position() const { return target->transform()->position(); }

    void OnUpdate() override {}
    void OnEnd() override {}
    void OnStart() override {}

    engine::Subscription SubscribeOnFinish(std::function<void()> callback) override {
        return OnFinished.Add(std::move(callback));
    }
    void UnsubscribeFromFinish(engine::Subscription subscription) override { OnFinished.Remove(subscription); }

    SimpleCallback OnFinished;

protected:
    // A state may call this from its own start or update: the machine may
    // switch to the next state before the call returns, so the caller
    // returns right after it.
    void InvokeOnFinished() {
        if (OnFinished.IsSet()) OnFinished.Invoke();
    }

    engine::Ref<Owner> target;
};

}  // namespace Veltrane
