#pragma once

#include "content/worlds/WorldBuilder.h"
#include "game/workers/HelperBehavior.h"

namespace content {

// The demo world's workers, each hired with a building of the road: the
// gatherer with the lumber yard, at the far end of the grove; the carrier
// with the sawmill, beside it, with a tree of its own. Each is held to the
// work near its rest spot, out of the road's way. Build after the plots.
class DemoWorkersBuilder {
public:
    static constexpr const char* kGathererPlot = "Lumber Yard Plot";
    static constexpr const char* kCarrierPlot = "Sawmill Plot";

    struct Workers {
        Veltrane::HelperBehavior* gatherer = nullptr;
        Veltrane::HelperBehavior* carrier = nullptr;
    };

    static Workers Build(WorldBuilder& world);
};

}  // namespace content
