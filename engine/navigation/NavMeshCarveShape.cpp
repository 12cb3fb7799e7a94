/*
 * Derives a carve shape's bounds in x and z and compares shapes by value.
 */
#include "engine/navigation/NavMeshCarveShape.h"

#include <algorithm>

namespace engine {

// Run this again after changing the shape, since tile overlap tests read only these bounds.
void NavMeshCarveShape::ComputeFootprint() {
    if (kind == Kind::Cylinder) {
        minX = base.x - radius;
        maxX = base.x + radius;
        minZ = base.z - radius;
        maxZ = base.z + radius;
        return;
    }
    // With these inverted bounds, an empty outline overlaps no tile.
    minX = minZ = Maths::Infinity;
    maxX = maxZ = -Maths::Infinity;
    for (const Vector3& p : outline) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minZ = std::min(minZ, p.z);
        maxZ = std::max(maxZ, p.z);
    }
}

// Bounds are left out, being derived from the compared fields.
bool NavMeshCarveShape::operator==(const NavMeshCarveShape& other) const {
    if (kind != other.kind || outline.size() != other.outline.size()) return false;
    for (size_t i = 0; i < outline.size(); ++i)
        if (!(outline[i] == other.outline[i])) return false;
    return base == other.base && radius == other.radius && minY == other.minY && maxY == other.maxY;
}

}  // namespace engine
