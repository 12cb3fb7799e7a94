/*
 * Turns a resource source into a job for one worker and ranks it for the worker who asks. Validate
 * filters out sources that want no help and workers with no room, GetPriority weighs what is
 * carried and how far away the source is, and the hittable methods feed GatheringState.
 */
#include "game/workers/GatheringTask.h"

#include <algorithm>

#include "engine/math/Maths.h"
#include "engine/math/Vector3.h"
#include "game/sources/ResourceSourceBehavior.h"
#include "game/workers/HelperBehavior.h"

namespace Veltrane {

GatheringTask::GatheringTask(HelperTaskType type, ResourceSourceBehavior* source, int priority)
    : HittableTask(type, source != nullptr ? source->transform() : nullptr, priority, true, 0.0f),
      resourceSource(source) {}

bool GatheringTask::Validate(const HelperBehavior& worker) const {
    ResourceSourceBehavior* source = resourceSource.get();
    return source != nullptr && source->isHelperTaskActive && !worker.Inventory().IsFull();
}

bool GatheringTask::GetStateMachineState(HelperStateMachineState& state) const {
    state = HelperStateMachineState::Gathering;
    return true;
}

int GatheringTask::GetPriority(const HelperBehavior& worker) const {
    ResourceSourceBehavior* source = resourceSource.get();
    // Without a source there is no drop or position to compare, so the plain priority stands.
    if (source == nullptr) return priority;
    int bonus = worker.Inventory().HasResource(source->Drop()) ? kCarriedKindBonus : 0;
    float distance = engine::Vector3::Distance(worker.Position(), source->transform()->position());
    // The distance bonus falls evenly from 10 beside the source to 0 at 50 units and stays 0
    // beyond. With priority 5, a carried kind and 25 units to go, the result is 5 + 20 + 5 = 30.
    float share = std::min(distance / kDistanceBonusRange, 1.0f);
    return priority + bonus + engine::Maths::RoundToInt(kDistanceBonus - kDistanceBonus * share);
}

AbstractHitableBehavior* GatheringTask::Hittable() const { return resourceSource.get(); }

float GatheringTask::HittableHealth() const {
    ResourceSourceBehavior* source = resourceSource.get();
    // Zero for a lost source makes the gathering state finish.
    return source != nullptr ? source->Health() : 0.0f;
}

}  // namespace Veltrane
