#pragma once

#include "game/production/CapacityData.h"
#include "game/upgrades/LocalUpgrade.h"

namespace Veltrane {

// A converter's upgrade of both its storages' capacities; described by the
// result storage's.
class ConverterCapacityUpgrade : public LocalUpgrade<CapacityData> {
protected:
    std::string DescribeStages(const SimpleUpgradeStage& current, const SimpleUpgradeStage& next) const override {
        return engine::Format(descriptionFormat, current.value.outputStorageCapacity, next.value.outputStorageCapacity);
    }
};

}  // namespace Veltrane
