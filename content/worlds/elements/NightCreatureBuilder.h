#pragma once

#include "content/worlds/WorldBuilder.h"

class Fireplace;

namespace content {

// The night creature, asleep (inactive) by day, handed to the camp fire that
// night wakes it through: a capsule on the mesh with its agent, its animator
// and its hunt; a boulder by its den.
class NightCreatureBuilder {
public:
    static constexpr const char* kGroup = "Night";
    static constexpr const char* kTag = "Deer";
    // A little slower than a walking player, so that one who runs gets away.
    static constexpr float kSpeed = 4.0f;
    static constexpr float kAcceleration = 12.0f;
    static constexpr float kStoppingDistance = 0.5f;
    static constexpr float kRadius = 0.5f;
    static constexpr float kHeight = 1.4f;
    // The boulder beside the den.
    static constexpr engine::Vector3 kDenRockOffset{-2.0f, 0.0f, -1.0f};
    static constexpr engine::Vector3 kDenRockSize{1.5f, 1.2f, 1.5f};

    static engine::GameObject* Build(WorldBuilder& world, Fireplace& fire, engine::Vector3 den);
};

}  // namespace content
