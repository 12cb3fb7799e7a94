#pragma once

#include "content/worlds/WorldBuilder.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace content {

// What the clearing hides and gives beyond its sources: a chest south-west of
// the berry bushes, a chest bought with coins north of the pond, a spawner
// that now and then leaves a chest east of the pond, digging spots round the
// edge of the clearing (a fixed one west of the berry bushes), and two
// fishing places off the pond's west shore.
class ClearingTreasuresBuilder {
public:
    static void Build(WorldBuilder& world, engine::Vector3 pondCentre, engine::Vector2 pondWater);
};

}  // namespace content
