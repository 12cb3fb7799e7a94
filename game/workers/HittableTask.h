#pragma once

#include "game/workers/BaseTask.h"

namespace Veltrane {

class AbstractHitableBehavior;

// A task whose job is hitting something until its health runs out (a
// source, a fishing place): the gathering state works both the same way.
class HittableTask : public BaseTask {
public:
    using BaseTask::BaseTask;

    virtual AbstractHitableBehavior* Hittable() const = 0;
    // Of the thing hit, in [0, 1]; 0 when it is gone.
    virtual float HittableHealth() const = 0;
};

}  // namespace Veltrane
