#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/buildings/BuildingBehavior.h"
#include "game/core/save/SaveRecord.h"
#include "game/drops/IGroundOpenable.h"
#include "game/storages/ResourcesSave.h"
#include "game/storages/SimpleResourceStorageBehavior.h"
#include "game/upgrades/SimpleIntUpgrade.h"
#include "game/workers/IResourceStorageTarget.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace Veltrane {

class StoreResourcesTask;

// A building that is a storage: the player (or a worker) brings resources
// in and takes them out again. When the world loads with it standing, it
// fills up by as much as the player's absence was long.
class ResourceStorageBuildingBehavior : public BuildingBehavior, public IGroundOpenable, public IResourceStorageTarget {
public:
    // Set on the component.
    std::vector<CurrencyType> storedResources;
    int capacity = 0;
    engine::Ref<SimpleResourceStorageBehavior> storage;
    // Read by the workers' storing task.
    bool isHelperTaskActive = true;
    engine::Ref<engine::GameObject> emptyStorageIndicator;
    engine::Ref<engine::Text> emptyStorageIndicatorText;
    bool fillUpOnGameStartap = false;
    // The absence after which the storage is filled completely.
    float minAwayDurationInMinutes = 30.0f;

    const std::vector<CurrencyType>& StoredResources() const override { return storedResources; }
    SimpleResourceStorageBehavior* Storage() const { return storage.get(); }
    bool IsFull() const { return storage && storage->IsFull(); }
    SimpleIntUpgrade* StorageCapacityUpgrade() const { return storageCapacityUpgrade.get(); }
    // The workers' storing task, made by Init.
    StoreResourcesTask* StoreTask() const { return storeResourcesTask.get(); }
    // The kinds that ever entered; empty before Init.
    std::vector<CurrencyType> KnownResources() const;

    void Init() override;
    void RegisterUpgrades() override;
    void SpawnUnlocked() override;

    // IGroundOpenable
    void OnGroundOpen(bool immediately) override;
    void OnGroundHidden(bool immediately) override;

    // IResourceStorageTarget
    bool IsHelperTaskActive() const override { return isHelperTaskActive; }
    bool IsStorageObjectActive() const override;
    bool IsStorageFull() const override { return IsFull(); }
    engine::Transform* TakingPointTransform() const override;

    // A debugging aid: fills the storage one resource at a time.
    void MakeFull();

    // How many resources the fill on return adds for an absence of that many
    // minutes, halves rounding to even.
    static int FillOnReturnAmount(float awayMinutes, float minAwayDurationInMinutes, int spaceLeft);

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnStorageChanged();
    void OnResourceAdded(CurrencyType kind);
    void ApplyCapacity(int value);
    void FillUpOnReturn();
    void OfferStoringTask();

    SaveRecord<ResourcesSave> save;
    engine::Ref<SimpleIntUpgrade> storageCapacityUpgrade;
    std::shared_ptr<StoreResourcesTask> storeResourcesTask;
};

}  // namespace Veltrane
