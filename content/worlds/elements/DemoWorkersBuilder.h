#pragma once

#include "content/worlds/WorldBuilder.h"
#include "game/workers/HelperBehavior.h"

namespace content {

// The demo world's workers, each hired with a building of the road: the
// gatherer with the lumber yard, at the far end of the grove; the carrier
// with the sawmill, beside it, with a tree of its own; the storekeeper with
// the storage, which it fills with stone from the rocks; the fisher with the
// rowboat; the cook with the jam kitchen. All but the storekeeper are held to
// the work near their rest spots, out of the road's way. Build after the
// plots and the rowboat.
class DemoWorkersBuilder {
public:
    static constexpr const char* kGathererPlot = "Lumber Yard Plot";
    static constexpr const char* kCarrierPlot = "Sawmill Plot";
    static constexpr const char* kStorekeeperPlot = "Storage Plot";
    static constexpr const char* kFisherSite = "Rowboat";
    static constexpr const char* kCookPlot = "Jam Kitchen Plot";

    // Builds and hires every worker; the carrier, whom a mission asks for.
    static Veltrane::HelperBehavior* Build(WorldBuilder& world);
};

}  // namespace content
