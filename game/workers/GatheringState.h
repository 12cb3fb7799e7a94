#pragma once

#include "engine/core/Ref.h"
#include "game/workers/HelperStateBehavior.h"

namespace Veltrane {

class AbstractHitableBehavior;
class HittableTask;

// Walk up to the thing the task names (a source, a fishing place) and hit it
// until its health runs out. Fishing runs the same state over its place.
class GatheringState : public HelperStateBehavior {
public:
    static constexpr float kWorkDistance = 2.0f;

    using HelperStateBehavior::HelperStateBehavior;

    void OnStart() override;
    void OnUpdate() override;
    void OnEnd() override;

    bool IsGathering() const { return isGathering; }

private:
    void TargetReached();
    HittableTask* Task() const;
    bool TargetIsSpent() const;

    engine::Ref<AbstractHitableBehavior> target;
    bool isGathering = false;
};

}  // namespace Veltrane
