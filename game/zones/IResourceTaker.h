#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Vector3.h"
#include "game/core/currencies/CurrencyType.h"

namespace Veltrane {

class FlyingResourceBehavior;

// Something that receives resources through a transfer zone: the player, a
// purchase point, a storage. Implementations are components, so zones keep
// them through a `Ref`.
class IResourceTaker {
public:
    virtual ~IResourceTaker() = default;

    // A flying resource launched towards it: it plays the flight to itself and
    // adds the amount when the flight arrives.
    virtual void TakeResource(FlyingResourceBehavior* flyingResource, bool fromPlayer) = 0;
    // The kinds it accepts now, in its order; empty means it takes nothing.
    virtual const std::vector<CurrencyType>& RequiredResources() const = 0;
    virtual engine::Vector3 FlyingResourceDestination() const = 0;
    // How many more units of the kind it can take now.
    virtual std::int32_t RequiredMaxAmount(CurrencyType type) const = 0;
    virtual bool IsResourceTakingBlocked() const = 0;
    // A giving zone had resources for it but none it could hand over.
    virtual void Rejected() = 0;
};

}  // namespace Veltrane
