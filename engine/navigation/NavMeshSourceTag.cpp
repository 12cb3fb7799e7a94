/*
 * Turns a tagged object into a build source; the box offset is applied before the world matrix, so
 * it rotates and scales with the object.
 */
#include "engine/navigation/NavMeshSourceTag.h"

#include "engine/core/Transform.h"

namespace engine {

NavMeshBuildSource NavMeshSourceTag::ToSource(int area) const {
    const Matrix4x4 world = transform()->localToWorldMatrix();
    if (shape == NavMeshBuildSource::Shape::Mesh) return NavMeshBuildSource::Mesh(world, vertices, indices, area);
    return NavMeshBuildSource::Box(world * Matrix4x4::Translate(center), size, area);
}

}  // namespace engine
