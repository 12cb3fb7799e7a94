#pragma once

#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

// A world-space volume cut out of the walkable surface: an upright prism over
// a convex outline, or an upright cylinder.
struct NavMeshCarveShape {
    enum class Kind { Prism, Cylinder };
    Kind kind = Kind::Prism;
    std::vector<Vector3> outline;  // Prism: convex outline in x/z (y ignored)
    Vector3 base;  // Cylinder: centre of the base
    float radius = 0;  // Cylinder
    float minY = 0;
    float maxY = 0;
    // Footprint bounds in x/z, for finding the tiles it touches.
    float minX = 0, minZ = 0, maxX = 0, maxZ = 0;

    void ComputeFootprint();
    bool operator==(const NavMeshCarveShape& other) const;
};

}  // namespace engine
