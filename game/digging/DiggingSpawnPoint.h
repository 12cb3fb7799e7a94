#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "game/core/save/SaveRecord.h"
#include "game/digging/DiggingPointSave.h"
#include "game/drops/IGroundOpenable.h"
#include "game/world/IWorldElement.h"

namespace Veltrane {

class DiggingSpotBehavior;
class TweenCase;

// A place where a digging spot can stand. A point with a fixed spot shows it
// until it is dug, once for good (saved); the others, and fixed points that
// also take part, are filled by the digging controller. A spot on closed
// ground waits hidden until the ground opens.
class DiggingSpawnPoint : public engine::Component, public IWorldElement, public IGroundOpenable {
public:
    // A dug spot stays on the point this long before the point is free.
    static constexpr float kDisableDelay = 3.0f;

    // Set on the component.
    int spawnPriorityWeight = 1;
    bool isManuallyPlacedInWorld = false;
    std::string uniqueSaveID;
    engine::Ref<DiggingSpotBehavior> manualDiggingPoint;
    bool useForGlobalSpawn = true;

    int SpawnPriorityWeight() const { return spawnPriorityWeight; }
    // Free: no spot stands on it (whether its ground is open or not).
    bool IsActive() const;
    bool IsGroundOpened() const { return isGroundOpened; }
    DiggingSpotBehavior* ActivePointBehavior() const;

    // A copy of the template on the point, turned a random whole number of
    // degrees about the vertical.
    DiggingSpotBehavior* Spawn(engine::ObjectTemplate* prefab);
    // Its spot was dug.
    void OnPointCollected();

    // IWorldElement
    int InitialisationOrder() const override { return 0; }
    BaseWorldBehavior* LinkedWorldBehavior() const override;
    void SetLinkedWorldBehavior(BaseWorldBehavior* world) override;
    void OnWorldLoaded() override;
    void OnWorldUnloaded() override;

    // IGroundOpenable
    void OnGroundOpen(bool immediately) override;
    void OnGroundHidden(bool immediately) override;

protected:
    void OnDestroy() override;

private:
    void ShowOrHide(DiggingSpotBehavior& spot) const;
    void StopDisableDelay();

    engine::Ref<BaseWorldBehavior> linkedWorld;
    engine::Ref<DiggingSpotBehavior> activePointBehavior;
    bool isGroundOpened = false;
    std::shared_ptr<TweenCase> disableDelayTweenCase;
    SaveRecord<DiggingPointSave> pointSave;
};

}  // namespace Veltrane
