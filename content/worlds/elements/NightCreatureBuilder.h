#pragma once

#include "content/worlds/WorldBuilder.h"

class Fireplace;

namespace content {

// The night creature's object, asleep (inactive) by day, handed to the camp
// fire that night wakes it through. The creature module gives it its hunt.
class NightCreatureBuilder {
public:
    static constexpr const char* kGroup = "Night";
    static engine::GameObject* Build(WorldBuilder& world, Fireplace& fire, engine::Vector3 den);
};

}  // namespace content
