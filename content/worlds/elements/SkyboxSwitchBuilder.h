#pragma once

#include "content/worlds/WorldBuilder.h"

namespace content {

// The switch between the day and the night sky of the game scene and of
// this world. It lives in the world whose scene it names, so that both
// scenes are loaded when it first sets the day sky.
class SkyboxSwitchBuilder {
public:
    static constexpr const char* kGroup = "Environment";
    static engine::GameObject* Build(WorldBuilder& world, const char* gameSceneName, const char* worldSceneName);
};

}  // namespace content
