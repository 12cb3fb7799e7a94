/*
 * Presents a fishing place as something to hit until it is spent: it decides which workers fit and
 * passes on the place's hittable object and health.
 */
#include "game/workers/FishingTask.h"

#include "game/workers/HelperBehavior.h"

namespace Veltrane {

FishingTask::FishingTask(IFishingPlace* place, engine::Transform* placeTransform)
    : HittableTask(HelperTaskType::Fishing, placeTransform, 0, true, 0.0f), fishingPlace(place) {}

bool FishingTask::Validate(const HelperBehavior& worker) const {
    const IFishingPlace* place = fishingPlace.get();
    // A worker with a full inventory is turned down, whatever the place still holds.
    return place != nullptr && place->IsHelperTaskActive() && !worker.Inventory().IsFull();
}

bool FishingTask::GetStateMachineState(HelperStateMachineState& state) const {
    state = HelperStateMachineState::Fishing;
    return true;
}

AbstractHitableBehavior* FishingTask::Hittable() const {
    IFishingPlace* place = fishingPlace.get();
    return place != nullptr ? place->Hittable() : nullptr;
}

float FishingTask::HittableHealth() const {
    const IFishingPlace* place = fishingPlace.get();
    // A place that is gone counts as having no health, which GatheringState reads as a spent
    // target and so finishes.
    return place != nullptr ? place->Health() : 0.0f;
}

}  // namespace Veltrane
