#pragma once

#include <functional>
#include <string>

#include "content/worlds/WorldBuilder.h"
#include "content/worlds/elements/UnlockChainBuilder.h"
#include "game/buildings/BuildingBehavior.h"
#include "game/buildings/BuildingComplexBehavior.h"
#include "game/buildings/GroundTileBehavior.h"

namespace content {

// A building plot: the ground where a purchase point and then a building
// stand. The building is a plain block unless a maker gives it its kind.
class BuildingPlotBuilder {
public:
    static constexpr const char* kGroup = "Building Plots";

    // Puts the building's component on the site; what it shows once open
    // goes under `opened`.
    using BuildingMaker =
        std::function<Veltrane::BuildingBehavior*(engine::GameObject& site, engine::GameObject& opened)>;

    struct Plot {
        engine::GameObject* plot = nullptr;
        Veltrane::BuildingBehavior* building = nullptr;
        Veltrane::BuildingComplexBehavior* chain = nullptr;
    };

    // An empty plot.
    static engine::GameObject* Build(WorldBuilder& world, const std::string& name, engine::Vector3 position,
                                     engine::Vector2 size);
    // A plot with a building that its unlock chain opens. On a tile it opens
    // and hides with the tile; on none it opens on the frame after it wakes.
    static Plot Build(WorldBuilder& world, const std::string& name, engine::Vector3 position, engine::Vector2 size,
                      const UnlockChainSettings& unlock, Veltrane::GroundTileBehavior* tile = nullptr,
                      const BuildingMaker& makeBuilding = {});
};

}  // namespace content
