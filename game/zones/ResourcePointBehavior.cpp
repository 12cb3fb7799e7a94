/*
 * Filters trigger contacts by layer and passes accepted objects to the derived zone's add and
 * remove methods. It also holds the batch growth rule that the derived zones share.
 */
#include "game/zones/ResourcePointBehavior.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/core/utils/PhysicsHelper.h"

namespace Veltrane {

std::int32_t ResourcePointBehavior::BatchSize(int transfers) {
    // Integer division makes the steps: 3 transfers give 0, raised to 1; 7 give 2; 11 give 4.
    const std::int32_t batch = 2 * (transfers / 4);
    return batch < 2 ? 1 : batch;
}

int ResourcePointBehavior::LayerOf(ResourceCarrierType type) {
    // Anything but exactly Player maps to the helper layer, so combined flags must be split first,
    // as IsAcceptedCarrier does.
    return type == ResourceCarrierType::Player ? PhysicsHelper::LAYER_CHARACTER.Value()
                                               : PhysicsHelper::LAYER_HELPER.Value();
}

bool ResourcePointBehavior::IsAcceptedCarrier(const engine::GameObject& object) const {
    for (ResourceCarrierType type : kCarrierTypes)
        if (HasFlag(carrierType, type) && object.layer() == LayerOf(type)) return true;
    return false;
}

void ResourcePointBehavior::OnTriggerBegin(engine::Collider& other) {
    engine::GameObject* object = other.gameObject();
    if (object != nullptr && IsAcceptedCarrier(*object)) AddResourceCarrier(*object);
}

void ResourcePointBehavior::OnTriggerEnd(engine::Collider& other) {
    engine::GameObject* object = other.gameObject();
    // The same filter as on entry keeps ignored objects away from RemoveResourceCarrier, which may
    // throw for them.
    if (object != nullptr && IsAcceptedCarrier(*object)) RemoveResourceCarrier(*object);
}

}  // namespace Veltrane
