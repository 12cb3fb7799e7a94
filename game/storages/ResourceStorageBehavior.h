#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "game/buildings/ResourceTaker.h"
#include "game/core/save/SaveRecord.h"
#include "game/core/utils/SimpleCallback.h"
#include "game/resources/ResourceListSave.h"
#include "game/resources/ResourcesList.h"
#include "game/zones/IResourceGiver.h"

namespace Veltrane {

class FlyingResourceAnimation;
class ResourceGivingPointBehavior;
class TweenCase;

// Resources held apart from the player's stock: they fly in through the
// taking zone, go out through the giving zone, and live in the storage's own
// record of the save store. What is taken counts the moment it takes off;
// the shown content grows only as it lands.
class ResourceStorageBehavior : public ResourceTaker, public IResourceGiver {
public:
    // Set on the component; either may be empty.
    engine::Ref<ResourceGivingPointBehavior> resourceGivingPoint;
    engine::Ref<FlyingResourceAnimation> customFlyingResourceAnimation;

    // Raised on every change of the content, before a taken resource lands.
    SimpleCallback OnResourcesChanged;

    // Takes the record under the key (a missing one is made empty).
    void Init(const std::string& saveName);

    // The content itself: the record's list.
    ResourcesList& Storage();
    const ResourcesList& Storage() const;
    void SetStorage(ResourcesList list) { Storage() = std::move(list); }
    // The content as shown, behind Storage by what is still in flight.
    const ResourcesList& DisplayedStorage() const { return displayedStorage; }

    void AddResources(const ResourcesList& list);
    void RemoveResource(const ResourcesList& list);
    bool HasResources(const ResourcesList& list) const;
    bool IsEmpty() const { return Storage().empty(); }
    // Everything back to the player's stock; the canvas and listeners are
    // left as they were until the next change.
    void Clear();
    void InvokeOnResourceChanged() { OnResourcesChanged.Invoke(); }

    virtual bool IsFull() const = 0;
    virtual void UpdateCanvas() = 0;
    void PopulateRequiredResources() override {}

    // IResourceGiver
    engine::Vector3 FlyingResourceSpawnPosition() const override;
    float LastTimeResourceGiven() const override { return lastTimeResourceGiven; }
    bool IsResourceGivingBlocked() const override { return false; }
    bool HasResource(const Resource& resource) const override;
    std::int32_t GetResourceCount(CurrencyType type) const override;
    void GiveResource(const Resource& resource) override;
    bool HasResources() const override { return !Storage().empty(); }
    bool IsPlayer() const override { return false; }

    // IResourceTaker
    void TakeResource(FlyingResourceBehavior* flyingResource, bool fromPlayer) override;
    bool IsResourceTakingBlocked() const override { return false; }

protected:
    void OnWake() override;

    ResourcesList displayedStorage;

private:
    void OnTakenResourceLanded(const Resource& resource);
    void PlayStorageSound(const std::shared_ptr<TweenCase>& flight);

    SaveRecord<ResourceListSave> save;
    // The content while no save store is loaded: kept for this run only.
    ResourcesList unsavedStorage;
    float lastTimeResourceGiven = 0.0f;
    bool initialised = false;
};

}  // namespace Veltrane
