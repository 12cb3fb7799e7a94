#pragma once

#include "engine/core/Ref.h"
#include "game/workers/HittableTask.h"
#include "game/workers/IFishingPlace.h"

namespace Veltrane {

// Fishing at one place; one worker at a time. The place owns the task and
// destroys it when it goes.
class FishingTask : public HittableTask {
public:
    FishingTask(IFishingPlace* place, engine::Transform* placeTransform);

    IFishingPlace* FishingPlaceBehavior() const { return fishingPlace.get(); }

    bool Validate(const HelperBehavior& worker) const override;
    bool GetStateMachineState(HelperStateMachineState& state) const override;
    AbstractHitableBehavior* Hittable() const override;
    float HittableHealth() const override;

private:
    engine::Ref<IFishingPlace> fishingPlace;
};

}  // namespace Veltrane
