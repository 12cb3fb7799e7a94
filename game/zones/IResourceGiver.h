#pragma once

#include <cstdint>

#include "engine/math/Vector3.h"
#include "game/core/currencies/CurrencyType.h"

namespace Veltrane {

class Resource;

// Something that hands resources to a taker through a transfer zone: the
// player, a worker, a storage. Implementations are components, so zones keep
// them through a `Ref`.
class IResourceGiver {
public:
    virtual ~IResourceGiver() = default;

    // Where its flying resources start.
    virtual engine::Vector3 FlyingResourceSpawnPosition() const = 0;
    // Game time of its last give; GiveResource sets it.
    virtual float LastTimeResourceGiven() const = 0;
    // While true it gives nothing.
    virtual bool IsResourceGivingBlocked() const = 0;
    // It holds at least that amount of that kind.
    virtual bool HasResource(const Resource& resource) const = 0;
    virtual std::int32_t GetResourceCount(CurrencyType type) const = 0;
    // Takes the amount out of its stock now and notes the time.
    virtual void GiveResource(const Resource& resource) = 0;
    // It holds anything at all.
    virtual bool HasResources() const = 0;
    virtual bool IsPlayer() const = 0;
};

}  // namespace Veltrane
