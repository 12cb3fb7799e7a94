#pragma once

#include "engine/core/Ref.h"
#include "game/upgrades/AbstractLocalUpgrade.h"
#include "game/upgrades/BuildingUpgradeType.h"

namespace Veltrane {

// One of a building's own upgrades as set on the building: what it changes
// and the stage list that says by how much.
struct BuildingUpgradeContainer {
    BuildingUpgradeType upgradeType = BuildingUpgradeType::StorageCapacity;
    engine::Ref<AbstractLocalUpgrade> upgrade;

    BuildingUpgradeType UpgradeType() const { return upgradeType; }
    AbstractLocalUpgrade* Upgrade() const { return upgrade.get(); }
};

}  // namespace Veltrane
