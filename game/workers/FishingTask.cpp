#include "game/workers/FishingTask.h"

#include "game/workers/HelperBehavior.h"

namespace Veltrane {

FishingTask::FishingTask(IFishingPlace* place, engine::Transform* placeTransform)
    : HittableTask(HelperTaskType::Fishing, placeTransform, 0, true, 0.0f), fishingPlace(place) {}

bool FishingTask::Validate(const HelperBehavior& worker) const {
    return fishingPlace != nullptr && fishingPlace->IsHelperTaskActive() && !worker.Inventory().IsFull();
}

bool FishingTask::GetStateMachineState(HelperStateMachineState& state) const {
    state = HelperStateMachineState::Fishing;
    return true;
}

AbstractHitableBehavior* FishingTask::Hittable() const {
    return fishingPlace != nullptr ? fishingPlace->Hittable() : nullptr;
}

float FishingTask::HittableHealth() const { return fishingPlace != nullptr ? fishingPlace->Health() : 0.0f; }

}  // namespace Veltrane
