/*
 * Produces one unit of a resource at a time into the building's storage, paced by the frame clock.
 * Upgrades set the capacity, Init passes it to the storage, and the spawn, unlock and unload hooks
 * switch isActive, without which OnFrame does nothing. Each active frame first updates the
 * animation state, then decides whether a unit is due.
 */
#include "game/production/ResourceGeneratorBuildingBehavior.h"

#include "engine/core/Time.h"
#include "engine/platform/Log.h"

namespace Veltrane {

void ResourceGeneratorBuildingBehavior::RegisterUpgrades() {
    for (const BuildingUpgradeContainer& container : buildingUpgrades) {
        if (container.UpgradeType() != BuildingUpgradeType::StorageCapacity) continue;
        engine::Ref<ResourceGeneratorBuildingBehavior> self = this;
        // The callback handles later stage changes and pushes the new capacity into the storage.
        storageCapacityUpgrade = TakeUpgrade<SimpleIntUpgrade>(container, [self] {
            if (!self || !self->storageCapacityUpgrade) return;
            self->storageCapacity = self->storageCapacityUpgrade->CurrentStage().Value();
            if (self->storage) self->storage->SetCapacity(self->storageCapacity);
        });
        // Copied at once as well, because Init hands the storage whatever storageCapacity holds at
        // that moment.
        storageCapacity = storageCapacityUpgrade->CurrentStage().Value();
    }
}

void ResourceGeneratorBuildingBehavior::Init() {
    BuildingBehavior::Init();
    if (!storage) {
        engine::Log::Error("[Generator]: " + ID() + " has no storage");
        return;
    }
    storage->Init(ID() + "_OutStorage", {resourceType}, storageCapacity);
}

void ResourceGeneratorBuildingBehavior::SpawnUnlocked() {
    BuildingBehavior::SpawnUnlocked();
    isActive = true;
}

void ResourceGeneratorBuildingBehavior::FullyUnlock() {
    BuildingBehavior::FullyUnlock();
    isActive = true;
}

void ResourceGeneratorBuildingBehavior::SpanwNotUnlocked() {
    BuildingBehavior::SpanwNotUnlocked();
    isActive = false;
}

void ResourceGeneratorBuildingBehavior::OnWorldUnloaded() {
    BuildingBehavior::OnWorldUnloaded();
    isActive = false;
}

// Needs a storage, which OnFrame checks first. Callbacks fire only when the state changes, and the
// flag is set beforehand so that a listener reading IsAnimationRunning sees the new value.
void ResourceGeneratorBuildingBehavior::UpdateAnimationState() {
    const bool full = storage->IsFull();
    if (isAnimationRunning && full) {
        isAnimationRunning = false;
        OnAnimationStoped.Invoke();
    } else if (!isAnimationRunning && !full) {
        isAnimationRunning = true;
        OnAnimationStarted.Invoke();
    }
}

void ResourceGeneratorBuildingBehavior::OnFrame() {
    if (!isActive || !storage) return;
    UpdateAnimationState();
    const float now = engine::Time::time();
    // The clock is not reset while full: the first resource after room frees
    // up comes at once.
    if (storage->IsFull() || now - lastTimeResourceGenerated <= generationDuration) return;
    storage->AddResources({Resource(resourceType, 1)});
    // Restarts from the current time, so lateness is not carried over: with a duration of 5, a
    // unit made at 12 allows the next only after 17.
    lastTimeResourceGenerated = now;
    engine::Log::Info("[Generator]: " + ID() + " made 1 " + ToString(resourceType) + " (" +
                      std::to_string(storage->GetResourceCount(resourceType)) + " ready)");
}

}  // namespace Veltrane
