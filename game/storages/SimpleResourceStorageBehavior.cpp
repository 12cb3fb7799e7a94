/*
 * Bounds a storage by the sum of everything in it rather than kind by kind. Init sets the capacity
 * and the accepted kinds before it builds what depends on them, and SetCapacity rebuilds the same
 * for a new bound. requiredResources is a snapshot that PopulateRequiredResources refreshes, while
 * SpaceLeft and IsFull are worked out from the content at each call.
 */
#include "game/storages/SimpleResourceStorageBehavior.h"

#include <algorithm>

#include "game/drops/FlyingResourceBehavior.h"

namespace Veltrane {

void SimpleResourceStorageBehavior::Init(const std::string& saveName,
                                         const std::vector<CurrencyType>& storedResourceTypes, int newCapacity) {
    ResourceStorageBehavior::Init(saveName);
    capacity = newCapacity;
    this->storedResourceTypes = storedResourceTypes;
    // An empty list counts as not single, which keeps RebuildMaxCapacityList from calling front()
    // on it.
    usedAsSingleResourceStorage = storedResourceTypes.size() == 1;
    RebuildMaxCapacityList();
    PopulateRequiredResources();
    UpdateCanvas();
    OnResourcesChanged.Invoke();
}

void SimpleResourceStorageBehavior::SetCapacity(int newCapacity) {
    capacity = newCapacity;
    PopulateRequiredResources();
    RebuildMaxCapacityList();
    UpdateCanvas();
}

void SimpleResourceStorageBehavior::RebuildMaxCapacityList() {
    maxCapacityListForCaseOfSingleResourceStorage.clear();
    if (usedAsSingleResourceStorage)
        maxCapacityListForCaseOfSingleResourceStorage.push_back(Resource(storedResourceTypes.front(), capacity));
}

// Goes negative when the capacity drops below the content: 12 stored with a capacity of 10 gives
// -2, and IsFull holds.
std::int32_t SimpleResourceStorageBehavior::SpaceLeft() const { return WrappingSubtract(capacity, Storage().Sum()); }

bool SimpleResourceStorageBehavior::IsFull() const { return Storage().Sum() >= capacity; }

std::int32_t SimpleResourceStorageBehavior::RequiredMaxAmount(CurrencyType currency) const {
    // A listed kind gets the whole remaining room, not a share of it: with 15 of 20 stored, each
    // accepted kind answers 5.
    if (std::find(requiredResources.begin(), requiredResources.end(), currency) == requiredResources.end()) return 0;
    return SpaceLeft();
}

void SimpleResourceStorageBehavior::PopulateRequiredResources() {
    if (IsFull())
        requiredResources.clear();
    else
        requiredResources = storedResourceTypes;
}

void SimpleResourceStorageBehavior::UpdateCanvas() {
    if (!resourceCanvas) return;
    if (usedAsSingleResourceStorage)
        resourceCanvas->SetData(Storage(), maxCapacityListForCaseOfSingleResourceStorage);
    else
        resourceCanvas->SetData(Storage());
    resourceCanvas->SetFullTextActive(IsFull());
}

void SimpleResourceStorageBehavior::TakeResource(FlyingResourceBehavior* flyingResource, bool fromPlayer) {
    if (flyingResource == nullptr) return;
    // Read before the base takes the object, so the event below does not depend on its state
    // afterwards.
    const CurrencyType kind = flyingResource->ResourceType();
    ResourceStorageBehavior::TakeResource(flyingResource, fromPlayer);
    OnResourceAdded.Invoke(kind);
}

}  // namespace Veltrane
