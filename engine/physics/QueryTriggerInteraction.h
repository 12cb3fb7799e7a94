#pragma once

namespace engine {

// Whether a query reports trigger colliders.
enum class QueryTriggerInteraction {
    UseGlobal,  // as `Physics::queriesHitTriggers` says (true unless changed)
    Ignore,
    Collide,
};

}  // namespace engine
