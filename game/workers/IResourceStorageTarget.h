#pragma once

#include <vector>

#include "game/core/currencies/CurrencyType.h"

namespace engine {
class Transform;
}  // namespace engine

namespace Veltrane {

// What the workers' storing task needs of a storage building: whether it
// takes work now, whether it has room, the kinds it stores and the taking
// zone the workers walk into (the zone does the transfer itself).
class IResourceStorageTarget {
public:
    virtual ~IResourceStorageTarget() = default;
    virtual bool IsHelperTaskActive() const = 0;
    virtual bool IsStorageObjectActive() const = 0;
    virtual bool IsStorageFull() const = 0;
    virtual const std::vector<CurrencyType>& StoredResources() const = 0;
    virtual engine::Transform* TakingPointTransform() const = 0;
};

}  // namespace Veltrane
