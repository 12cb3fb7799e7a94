#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Component.h"
#include "game/zones/ResourceCarrierType.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace Veltrane {

// A trigger zone next to something that takes or gives resources. Carriers
// on an accepted layer (the player on "Character", workers on "Helper") are
// added when they step in and removed when they step out; the derived zone
// moves the resources every frame.
class ResourcePointBehavior : public engine::Component {
public:
    // Every carrier type in declaration order.
    static constexpr std::array<ResourceCarrierType, 2> kCarrierTypes = {ResourceCarrierType::Player,
                                                                         ResourceCarrierType::Helper};

    // Set on the component.
    ResourceCarrierType carrierType = ResourceCarrierType::Player | ResourceCarrierType::Helper;
    // Least time between two transfers of one giver.
    float cooldown = 0.1f;

    // Throw std::runtime_error when the object lacks the zone's interface.
    virtual void AddResourceCarrier(engine::GameObject& carrier) = 0;
    virtual void RemoveResourceCarrier(engine::GameObject& carrier) = 0;

    // Batch size for a carrier that has made `transfers` transfers since it
    // entered: 1, 1, 1, 1, 2, 2, 2, 2, 4, ... growing without limit.
    static std::int32_t BatchSize(int transfers);
    // The layer number carriers of the type stand on.
    static int LayerOf(ResourceCarrierType type);

protected:
    void OnTriggerBegin(engine::Collider& other) override;
    void OnTriggerEnd(engine::Collider& other) override;

private:
    bool IsAcceptedCarrier(const engine::GameObject& object) const;
};

}  // namespace Veltrane
