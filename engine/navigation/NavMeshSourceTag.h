#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshBuildSource.h"

namespace engine {

// Marks its object's shape as geometry for the surfaces that collect it: a
// box (`center`, `size`, in the object's space) or a triangle mesh.
class NavMeshSourceTag : public Component {
public:
    NavMeshBuildSource::Shape shape = NavMeshBuildSource::Shape::Box;
    Vector3 center;
    Vector3 size{1, 1, 1};
    std::vector<Vector3> vertices;
    std::vector<int> indices;

    // The source in world space, with the given area.
    NavMeshBuildSource ToSource(int area) const;
};

}  // namespace engine
