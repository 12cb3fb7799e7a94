#pragma once

#include <string_view>

#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshHit.h"
#include "engine/navigation/NavMeshPath.h"

namespace engine {

// Queries over every built, enabled surface of the current engine. Areas are
// numbered 0..15; an area mask has bit n for area n, and `AllAreas` (-1)
// takes every area.
class NavMesh {
public:
    static constexpr int AllAreas = -1;

    // The nearest mesh point within maxDistance (straight-line distance) on an
    // area of the mask. Equally near candidates go to the lower one, then the
    // lower area number, then the smaller x, then the smaller z.
    static bool SamplePosition(Vector3 sourcePosition, NavMeshHit& hit, float maxDistance, int areaMask);
    // False and an invalid path when either end is not near the mesh; true with
    // a partial path when the end cannot be reached (it then ends at the
    // nearest reachable point).
    static bool CalculatePath(Vector3 sourcePosition, Vector3 targetPosition, int areaMask, NavMeshPath& path);
    // A complete path exists.
    static bool HasPath(Vector3 sourcePosition, Vector3 targetPosition, int areaMask = AllAreas);

    // "Walkable" 0, "Not Walkable" 1, "Jump" 2, "Water" 3, "Shore" 4; -1 (with a
    // warning) for an unknown name.
    static int GetAreaFromName(std::string_view name);
    static int GetAreaMask(std::string_view name);
    // Path cost per unit of length on an area; 1 unless set ("Jump" 2).
    static void SetAreaCost(int area, float cost);
    static float GetAreaCost(int area);
};

}  // namespace engine
