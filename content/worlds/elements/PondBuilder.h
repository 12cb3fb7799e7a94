#pragma once

#include "content/worlds/WorldBuilder.h"

namespace content {

// A pond: open water ringed by a strip of shore, both on the navigation
// surface with their own areas (swimming and fishing read them).
class PondBuilder {
public:
    static constexpr const char* kGroup = "Pond";
    static engine::GameObject* Build(WorldBuilder& world, engine::Vector3 centre, engine::Vector2 waterSize,
                                     float shoreWidth);
};

}  // namespace content
