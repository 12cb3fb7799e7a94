#pragma once

#include "content/worlds/WorldBuilder.h"

namespace content {

// A bush to cut for fiber, on the "Hittable" layer. Bushes share one group,
// so a swing at one also cuts the others within reach.
class BushBuilder {
public:
    static constexpr const char* kGroup = "Bushes";
    static constexpr int kHittableId = 3;
    static constexpr int kHitsToDestroy = 3;
    static constexpr float kRespawnSeconds = 8.0f;
    static constexpr int kFiber = 3;
    static engine::GameObject* Build(WorldBuilder& world, engine::Vector3 position);
};

}  // namespace content
