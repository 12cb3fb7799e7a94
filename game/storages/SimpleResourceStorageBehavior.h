#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "game/storages/ResourceStorageBehavior.h"

namespace Veltrane {

// A storage bounded by one total capacity over the kinds it accepts. With a
// single kind its canvas shows the amount against the capacity.
class SimpleResourceStorageBehavior : public ResourceStorageBehavior {
public:
    using SimpleResourceCallback = engine::Event<CurrencyType>;

    // Raised with the kind of each resource taken through the zone.
    SimpleResourceCallback OnResourceAdded;

    void Init(const std::string& saveName, const std::vector<CurrencyType>& storedResourceTypes, int capacity);
    void SetCapacity(int capacity);

    int Capacity() const { return capacity; }
    const std::vector<CurrencyType>& StoredResourceTypes() const { return storedResourceTypes; }
    bool UsedAsSingleResourceStorage() const { return usedAsSingleResourceStorage; }
    const ResourcesList& MaxCapacityList() const { return maxCapacityListForCaseOfSingleResourceStorage; }

    std::int32_t SpaceLeft() const;
    bool IsFull() const override;
    void UpdateCanvas() override;
    void PopulateRequiredResources() override;

    std::int32_t RequiredMaxAmount(CurrencyType currency) const override;
    void TakeResource(FlyingResourceBehavior* flyingResource, bool fromPlayer) override;

private:
    void RebuildMaxCapacityList();

    int capacity = 0;
    // A copy of the accepted kinds: the building's list, its zones' and its
    // tasks' stay whole whatever this storage does with its own.
    std::vector<CurrencyType> storedResourceTypes;
    bool usedAsSingleResourceStorage = false;
    ResourcesList maxCapacityListForCaseOfSingleResourceStorage;
};

}  // namespace Veltrane
