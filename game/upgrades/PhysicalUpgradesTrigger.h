#pragma once

#include "game/upgrades/UpgradesTrigger.h"

namespace Veltrane {

// An area beside a building: the player walking in opens the upgrades page.
class PhysicalUpgradesTrigger : public UpgradesTrigger {
protected:
    void OnTriggerBegin(engine::Collider& other) override;
};

}  // namespace Veltrane
