#pragma once

#include <string>

#include "content/worlds/WorldBuilder.h"

namespace content {

// A building plot: the ground where a purchase point and then a building
// stand. The unlock-chain and building modules fill it.
class BuildingPlotBuilder {
public:
    static constexpr const char* kGroup = "Building Plots";
    static engine::GameObject* Build(WorldBuilder& world, const std::string& name, engine::Vector3 position,
                                     engine::Vector2 size);
};

}  // namespace content
