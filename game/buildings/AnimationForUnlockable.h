#pragma once

#include "engine/core/Component.h"

namespace Veltrane {

// How an opened building or tile shows itself; the opening waits for its
// duration before it rebuilds the navigation mesh.
class AnimationForUnlockable : public engine::Component {
public:
    virtual float TotalAnimationDuration() const = 0;
    virtual void RunUnlockedAnimation() = 0;
};

}  // namespace Veltrane
