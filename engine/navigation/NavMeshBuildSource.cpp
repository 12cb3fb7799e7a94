/*
 * Fills in source descriptions for boxes and triangle meshes, leaving fields the shape does not
 * use at their defaults; nothing is checked here, as NavMeshGeometry::Add does that.
 */
#include "engine/navigation/NavMeshBuildSource.h"

#include <utility>

namespace engine {

NavMeshBuildSource NavMeshBuildSource::Box(const Matrix4x4& transform, Vector3 size, int area) {
    NavMeshBuildSource source;
    source.shape = Shape::Box;
    source.transform = transform;
    source.size = size;
    source.area = area;
    return source;
}

// The transform only translates, so the box stays aligned with the world axes.
NavMeshBuildSource NavMeshBuildSource::Box(Vector3 center, Vector3 size, int area) {
    return Box(Matrix4x4::Translate(center), size, area);
}

NavMeshBuildSource NavMeshBuildSource::Mesh(const Matrix4x4& transform, std::vector<Vector3> vertices,
                                            std::vector<int> indices, int area) {
    NavMeshBuildSource source;
    source.shape = Shape::Mesh;
    source.transform = transform;
    source.vertices = std::move(vertices);
    source.indices = std::move(indices);
    source.area = area;
    return source;
}

}  // namespace engine
