#pragma once

#include "engine/core/Ref.h"
#include "game/buildings/BuildingBehavior.h"
#include "game/core/utils/SimpleCallback.h"
#include "game/storages/SimpleResourceStorageBehavior.h"
#include "game/upgrades/SimpleIntUpgrade.h"

namespace Veltrane {

// A building that makes one resource of its kind every so often, into its
// own storage, for as long as the storage has room.
class ResourceGeneratorBuildingBehavior : public BuildingBehavior {
public:
    // Set on the component.
    CurrencyType resourceType = CurrencyType::Coins;
    int storageCapacity = 20;
    float generationDuration = 5.0f;
    engine::Ref<SimpleResourceStorageBehavior> storage;

    // Its animation runs exactly while the storage has room.
    SimpleCallback OnAnimationStarted;
    SimpleCallback OnAnimationStoped;

    CurrencyType ResourceType() const { return resourceType; }
    bool IsAnimationRunning() const { return isAnimationRunning; }
    bool IsActive() const { return isActive; }
    SimpleIntUpgrade* StorageCapacityUpgrade() const { return storageCapacityUpgrade.get(); }

    void RegisterUpgrades() override;
    void Init() override;
    void SpawnUnlocked() override;
    void SpanwNotUnlocked() override;
    void FullyUnlock() override;
    void OnWorldUnloaded() override;

protected:
    void OnFrame() override;

private:
    void UpdateAnimationState();

    bool isAnimationRunning = false;
    bool isActive = false;
    float lastTimeResourceGenerated = 0.0f;
    engine::Ref<SimpleIntUpgrade> storageCapacityUpgrade;
};

}  // namespace Veltrane
