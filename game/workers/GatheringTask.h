#pragma once

#include "engine/core/Ref.h"
#include "game/workers/HittableTask.h"

namespace Veltrane {

class ResourceSourceBehavior;

// Gathering from one resource source; one worker at a time. Sources of a
// kind the worker already carries, and near ones, rank higher.
class GatheringTask : public HittableTask {
public:
    static constexpr int kCarriedKindBonus = 20;
    static constexpr float kDistanceBonus = 10.0f;
    static constexpr float kDistanceBonusRange = 50.0f;

    GatheringTask(HelperTaskType type, ResourceSourceBehavior* source, int priority);

    ResourceSourceBehavior* ResourceSource() const { return resourceSource.get(); }

    bool Validate(const HelperBehavior& worker) const override;
    bool GetStateMachineState(HelperStateMachineState& state) const override;
    int GetPriority(const HelperBehavior& worker) const override;
    AbstractHitableBehavior* Hittable() const override;
    float HittableHealth() const override;

private:
    engine::Ref<ResourceSourceBehavior> resourceSource;
};

}  // namespace Veltrane
