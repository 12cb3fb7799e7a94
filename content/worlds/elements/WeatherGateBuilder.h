#pragma once

#include <string>

#include "content/worlds/WorldBuilder.h"

namespace content {

// Holds the day and night cycle and the weather of the world until one of
// its missions has been collected.
class WeatherGateBuilder {
public:
    static constexpr const char* kGroup = "Environment";
    static engine::GameObject* Build(WorldBuilder& world, const std::string& missionId);
};

}  // namespace content
