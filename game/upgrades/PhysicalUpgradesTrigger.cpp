/*
 * Opens the upgrades when a collider on the character layer enters the area; other layers are
 * ignored.
 */
#include "game/upgrades/PhysicalUpgradesTrigger.h"

#include "engine/physics/Collider.h"
#include "game/core/utils/PhysicsHelper.h"

namespace Veltrane {

void PhysicalUpgradesTrigger::OnTriggerBegin(engine::Collider& other) {
    if (other.gameObject()->layer() == PhysicsHelper::LAYER_CHARACTER.Value()) ShowUpgradesPanel();
}

}  // namespace Veltrane
