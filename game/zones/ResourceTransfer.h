#pragma once

#include "game/resources/Resource.h"

namespace Veltrane {

class FlyingResourceBehavior;
class IResourceGiver;
class IResourceTaker;

// One batch from a giver to a taker: out of the giver's stock at once, onto a
// flying resource of the kind's pool at the giver's spawn point, and handed
// to the taker, which adds it when the flight arrives.
class ResourceTransfer {
public:
    ResourceTransfer() = delete;

    // False, with an error logged and nothing given, when the kind has no
    // flying resource to carry the batch.
    static bool Transfer(IResourceGiver& giver, IResourceTaker& taker, const Resource& batch);
    // A free flying resource of the kind, taken from its pool; none when the
    // kind or its pool is missing.
    static FlyingResourceBehavior* TakeFlyingResource(CurrencyType type);
};

}  // namespace Veltrane
