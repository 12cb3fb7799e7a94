#pragma once

#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"

namespace engine {

// One piece of walkable (or blocking) geometry handed to a surface: a box of
// `size` centred on the origin of `transform`, or a triangle mesh in the
// space of `transform`. Upward faces flatter than the surface's slope limit
// become walkable with `area`; everything else only blocks.
struct NavMeshBuildSource {
    enum class Shape { Box, Mesh };
    Shape shape = Shape::Box;
    Matrix4x4 transform = Matrix4x4::identity();
    Vector3 size{1, 1, 1};
    std::vector<Vector3> vertices;
    std::vector<int> indices;  // three per triangle
    int area = 0;

    static NavMeshBuildSource Box(const Matrix4x4& transform, Vector3 size, int area = 0);
    static NavMeshBuildSource Box(Vector3 center, Vector3 size, int area = 0);
    static NavMeshBuildSource Mesh(const Matrix4x4& transform, std::vector<Vector3> vertices, std::vector<int> indices,
                                   int area = 0);
};

}  // namespace engine
