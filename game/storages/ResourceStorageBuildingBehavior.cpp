/*
 * Runs a storage building around a single storage object: it sets the capacity from an upgrade,
 * offers workers a storing task and fills the storage for time spent away. RegisterUpgrades
 * supplies the capacity that Init hands to the storage. Init also subscribes to the storage's
 * events, which drive the empty indicator and a saved list of the kinds received so far.
 * FillUpOnReturn draws from that list, so it needs the record Init opens.
 */
#include "game/storages/ResourceStorageBuildingBehavior.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/ui/Text.h"
#include "game/core/save/SaveController.h"
#include "game/workers/StoreResourcesTask.h"
#include "game/workers/TaskHandler.h"
#include "game/world/BaseWorldBehavior.h"
#include "game/zones/ResourceTakingPointBehavior.h"

namespace Veltrane {

void ResourceStorageBuildingBehavior::RegisterUpgrades() {
    for (const BuildingUpgradeContainer& container : buildingUpgrades) {
        if (container.UpgradeType() != BuildingUpgradeType::StorageCapacity) continue;
        engine::Ref<ResourceStorageBuildingBehavior> self = this;
        // Runs on later upgrades, so it reads the stage current at that time and passes the value
        // on to the text and the storage.
        storageCapacityUpgrade = TakeUpgrade<SimpleIntUpgrade>(container, [self] {
            if (self && self->storageCapacityUpgrade)
                self->ApplyCapacity(self->storageCapacityUpgrade->CurrentStage().Value());
        });
        // Only the field is set here; the storage receives this value in Init. If several
        // containers are of this type, the last one decides.
        capacity = storageCapacityUpgrade->CurrentStage().Value();
    }
}

void ResourceStorageBuildingBehavior::ApplyCapacity(int value) {
    capacity = value;
    if (emptyStorageIndicatorText) emptyStorageIndicatorText->setText("0/" + std::to_string(capacity));
    if (storage) storage->SetCapacity(capacity);
}

void ResourceStorageBuildingBehavior::Init() {
    BuildingBehavior::Init();
    if (!storage) {
        engine::Log::Error("[Storage]: " + ID() + " has no storage");
        return;
    }
    // The content is saved under a suffixed key, because the plain ID is the key of the record of
    // known kinds opened below.
    storage->Init(ID() + "_Storage", storedResources, capacity);
    OfferStoringTask();

    // Init can run repeatedly, so the old listener is removed first; otherwise each run would add
    // another.
    storage->OnResourcesChanged.RemoveOwner(this);
    engine::Ref<ResourceStorageBuildingBehavior> self = this;
    storage->OnResourcesChanged.Add(this, [self] {
        if (self) self->OnStorageChanged();
    });
    // Called by hand because the indicator must match the loaded content before any change is
    // raised.
    OnStorageChanged();
    if (emptyStorageIndicatorText) emptyStorageIndicatorText->setText("0/" + std::to_string(capacity));

    save = SaveRecord<ResourcesSave>(ID(), [](ResourcesSave& record) { record.Init(); });
    storage->OnResourceAdded.RemoveOwner(this);
    storage->OnResourceAdded.Add(this, [self](CurrencyType kind) {
        if (self) self->OnResourceAdded(kind);
    });
}

// Workers bring what they carry of its kinds; Init runs each time the ground
// opens, and the one task is switched on and registered again.
void ResourceStorageBuildingBehavior::OfferStoringTask() {
    if (!storeResourcesTask) storeResourcesTask = std::make_shared<StoreResourcesTask>(this);
    storeResourcesTask->Activate();
    BaseWorldBehavior* world = LinkedWorldBehavior();
    // The parent search is only a fallback for a building with no linked world. If neither is
    // found, the task stays active but is not registered.
    if (world == nullptr) world = GetComponentInParent<BaseWorldBehavior>(true);
    if (world != nullptr) storeResourcesTask->Register(world->TaskHandler());
}

bool ResourceStorageBuildingBehavior::IsStorageObjectActive() const { return gameObject()->activeInHierarchy(); }

// Gives null when the storage or its taking zone is missing, so the caller must check.
engine::Transform* ResourceStorageBuildingBehavior::TakingPointTransform() const {
    SimpleResourceStorageBehavior* held = storage.get();
    ResourceTakingPointBehavior* zone = held != nullptr ? held->resourceTakingPoint.get() : nullptr;
    return zone != nullptr ? zone->transform() : nullptr;
}

void ResourceStorageBuildingBehavior::OnDestroy() {
    BuildingBehavior::OnDestroy();
    storeResourcesTask.reset();
}

void ResourceStorageBuildingBehavior::OnStorageChanged() {
    if (emptyStorageIndicator && storage) emptyStorageIndicator->SetActive(storage->IsEmpty());
}

void ResourceStorageBuildingBehavior::OnResourceAdded(CurrencyType kind) {
    ResourcesSave* record = save.get();
    if (record == nullptr) return;
    // Each kind is recorded once, and a repeat returns before a save is requested.
    if (std::find(record->Resources.begin(), record->Resources.end(), kind) != record->Resources.end()) return;
    record->Resources.push_back(kind);
    SaveController::MarkAsSaveIsRequired();
}

// Hands out a copy, so callers cannot alter the record; before Init it is empty.
std::vector<CurrencyType> ResourceStorageBuildingBehavior::KnownResources() const {
    const ResourcesSave* record = save.get();
    return record != nullptr ? record->Resources : std::vector<CurrencyType>{};
}

void ResourceStorageBuildingBehavior::SpawnUnlocked() {
    BuildingBehavior::SpawnUnlocked();
    FillUpOnReturn();
}

// Scales the free space by the share of the required absence. With 60 minutes required and 10
// places free, 30 minutes away gives 5, and 120 is capped at the full 10. A negative absence gives
// 0, as does a required time of 0. Halves go to the even number under the default rounding mode,
// so 2.5 becomes 2.
int ResourceStorageBuildingBehavior::FillOnReturnAmount(float awayMinutes, float minAway, int spaceLeft) {
    float ratio = 0.0f;
    if (minAway != 0.0f) ratio = std::clamp(awayMinutes / minAway, 0.0f, 1.0f);
    // NaN (no sensible clock) counts as no absence.
    if (std::isnan(ratio)) ratio = 0.0f;
    const float amount = ratio * static_cast<float>(spaceLeft);
    return static_cast<int>(std::nearbyint(amount));
}

void ResourceStorageBuildingBehavior::FillUpOnReturn() {
    const ResourcesSave* record = save.get();
    // The check for known kinds also protects the random pick below, which needs at least one to
    // choose from.
    if (!fillUpOnGameStartap || !storage || storage->IsFull() || record == nullptr || record->Resources.empty()) return;
    const auto away = engine::Clock::Now() - SaveController::LastExitTime();
    const float awayMinutes =
        static_cast<float>(std::chrono::duration_cast<std::chrono::duration<double, std::ratio<60>>>(away).count());
    const int amount = FillOnReturnAmount(awayMinutes, minAwayDurationInMinutes, storage->SpaceLeft());
    if (amount < 1) return;
    // Copied because adding can lead to OnResourceAdded, which may grow the record's own list
    // during the loop.
    const std::vector<CurrencyType> kinds = record->Resources;
    for (int i = 0; i < amount; ++i) {
        // The upper bound has to be exclusive, as the result is used directly as an index.
        const int pick = engine::Random::Range(0, static_cast<int>(kinds.size()));
        storage->AddResources(ResourcesList{Resource(kinds[static_cast<size_t>(pick)], 1)});
    }
    engine::Log::Info("[Storage]: " + ID() + " filled up with " + std::to_string(amount) +
                      " resources while the player was away");
}

void ResourceStorageBuildingBehavior::MakeFull() {
    if (!storage) return;
    // Both conditions are tested on every round: each addition may fill the storage or shorten the
    // required list, and an empty list would leave nothing to pick.
    while (!storage->IsFull() && !storage->RequiredResources().empty()) {
        const std::vector<CurrencyType>& kinds = storage->RequiredResources();
        const int pick = engine::Random::Range(0, static_cast<int>(kinds.size()));
        storage->AddResources(ResourcesList{Resource(kinds[static_cast<size_t>(pick)], 1)});
    }
}

void ResourceStorageBuildingBehavior::OnGroundOpen(bool /*immediately*/) { gameObject()->SetActive(true); }

void ResourceStorageBuildingBehavior::OnGroundHidden(bool /*immediately*/) { gameObject()->SetActive(false); }

void ResourceStorageBuildingBehavior::OnDisable() {
    // The indicator is not updated while the building is disabled; Init adds the listener again
    // and refreshes it.
    if (storage) storage->OnResourcesChanged.RemoveOwner(this);
}

}  // namespace Veltrane
