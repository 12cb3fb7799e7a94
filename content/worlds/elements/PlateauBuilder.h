#pragma once

#include "content/worlds/WorldBuilder.h"

namespace content {

// A raised block of walkable ground with steps of less than a climbable
// height up one side; the player walks up the steps and drops off any other
// edge. The drop is found one unit ahead of the edge, so a plateau higher
// than that is never left: its own edge is nearer than the ground below.
class PlateauBuilder {
public:
    static constexpr const char* kGroup = "Plateaus";
    // Steps no higher than the mesh's climb, so they are walked, not fallen.
    static constexpr float kStepHeight = 0.3f;
    static constexpr float kStepDepth = 1.0f;

    enum class Steps { None, South, North };

    // The top is centred on `centreOnTop`; the steps lead up from the south
    // (-z) or the north (+z) side, or there are none.
    static engine::GameObject* Build(WorldBuilder& world, engine::Vector3 centreOnTop, engine::Vector2 size,
                                     Steps steps = Steps::South);
};

}  // namespace content
