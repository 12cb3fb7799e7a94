/*
 * Common base for the assets that animate an icon's flight; FlyingResourceBehavior holds one and
 * starts it through StartAnimation.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/core/Asset.h"
#include "engine/core/Transform.h"
#include "game/core/tween/TweenCaseCollection.h"
#include "game/core/utils/SimpleCallback.h"

namespace Veltrane {

class FlyingResourceBehavior;

// A way for a flying resource to reach its destination.
class FlyingResourceAnimation : public engine::Asset {
public:
    FlyingResourceAnimation() = default;
    explicit FlyingResourceAnimation(std::string name) : Asset(std::move(name)) {}

    // The case that runs onAnimationCompleted has to be added last, since PlayAnimation returns
    // the last case as the arrival; an empty collection makes it return null.
    virtual std::shared_ptr<TweenCaseCollection> StartAnimation(FlyingResourceBehavior& flyingResource,
                                                                engine::Transform* destination,
                                                                SimpleCallback onAnimationCompleted) = 0;
};

}  // namespace Veltrane
