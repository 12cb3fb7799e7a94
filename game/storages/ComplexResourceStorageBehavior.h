#pragma once

#include <cstdint>
#include <string>

#include "game/storages/ResourceStorageBehavior.h"

namespace Veltrane {

// A storage bounded by a capacity per kind, one entry per accepted kind. Its
// canvas shows what has landed against the capacities.
class ComplexResourceStorageBehavior : public ResourceStorageBehavior {
public:
    void Init(const std::string& saveName, const ResourcesList& maxCapacity);
    void SetMaxCapacity(const ResourcesList& maxCapacity);
    const ResourcesList& MaxCapacity() const { return maxCapacity; }

    bool IsFull() const override;
    void UpdateCanvas() override;
    void PopulateRequiredResources() override;
    std::int32_t RequiredMaxAmount(CurrencyType currency) const override;

    // A debugging aid: logs whether the storage is full.
    void IsFullCheck() const;

private:
    ResourcesList maxCapacity;
};

}  // namespace Veltrane
