#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshBuildSource.h"

namespace engine {

// World-space triangles with an area each: what a surface gathered and what
// the voxel build rasterises.
struct NavMeshGeometry {
    // Areas a mesh can tell apart (see NavMeshInstance's encoding).
    static constexpr int kAreaLimit = 16;

    std::vector<float> vertices;  // x, y, z per vertex
    std::vector<int> triangles;  // three vertex indices per triangle
    std::vector<int> areas;  // one per triangle
    Vector3 min{Maths::Infinity, Maths::Infinity, Maths::Infinity};
    Vector3 max{-Maths::Infinity, -Maths::Infinity, -Maths::Infinity};

    bool empty() const { return triangles.empty(); }
    int triangleCount() const { return static_cast<int>(triangles.size() / 3); }
    // Bad sources (indices out of range, a count not a multiple of three) are
    // logged and skipped.
    void Add(const NavMeshBuildSource& source);

private:
    int AddVertex(Vector3 v);
    // Winds the triangle so that its face points away from `inside`.
    void AddOutwardTriangle(int a, int b, int c, Vector3 inside, int area);
    void AddBox(const NavMeshBuildSource& source);
    void AddMesh(const NavMeshBuildSource& source);
    Vector3 VertexAt(int index) const;
};

}  // namespace engine
