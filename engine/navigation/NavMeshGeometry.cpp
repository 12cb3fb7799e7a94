/*
 * Gathers boxes and triangle meshes into one list of world-space triangles, each with an area. Add
 * picks the routine for the shape; both routines append vertices through AddVertex, which also
 * widens min and max, and keep areas in step with triangles.
 */
#include "engine/navigation/NavMeshGeometry.h"

#include <array>
#include <string>

#include "engine/platform/Log.h"

namespace engine {

void NavMeshGeometry::Add(const NavMeshBuildSource& source) {
    if (source.area < 0 || source.area >= kAreaLimit) {
        Log::Warning("[Navigation]: a source's area " + std::to_string(source.area) +
                     " is out of range; it is built as walkable");
        NavMeshBuildSource fixed = source;
        fixed.area = 0;
        // Area 0 is in range, so this recursion goes one level deep at most.
        Add(fixed);
        return;
    }
    if (source.shape == NavMeshBuildSource::Shape::Box)
        AddBox(source);
    else
        AddMesh(source);
}

int NavMeshGeometry::AddVertex(Vector3 v) {
    vertices.push_back(v.x);
    vertices.push_back(v.y);
    vertices.push_back(v.z);
    min = Vector3::Min(min, v);
    max = Vector3::Max(max, v);
    // Three floats make a vertex, so the first one added gets index 3 / 3 - 1 = 0.
    return static_cast<int>(vertices.size() / 3) - 1;
}

Vector3 NavMeshGeometry::VertexAt(int index) const {
    const size_t i = static_cast<size_t>(index) * 3;
    return {vertices[i], vertices[i + 1], vertices[i + 2]};
}

void NavMeshGeometry::AddOutwardTriangle(int a, int b, int c, Vector3 inside, int area) {
    const Vector3 pa = VertexAt(a);
    const Vector3 normal = Vector3::Cross(VertexAt(b) - pa, VertexAt(c) - pa);
    const Vector3 centre = (pa + VertexAt(b) + VertexAt(c)) / 3.0f;
    // A normal pointing towards `inside` means the winding is reversed; swapping two corners turns
    // it round. The test uses world positions, so it also holds for a mirroring transform.
    if (Vector3::Dot(normal, centre - inside) < 0) std::swap(b, c);
    triangles.insert(triangles.end(), {a, b, c});
    areas.push_back(area);
}

void NavMeshGeometry::AddBox(const NavMeshBuildSource& source) {
    // Corner i has x from bit 0, y from bit 1, z from bit 2.
    std::array<int, 8> corner{};
    for (int i = 0; i < 8; ++i) {
        const Vector3 local{(i & 1 ? 0.5f : -0.5f) * source.size.x, (i & 2 ? 0.5f : -0.5f) * source.size.y,
                            (i & 4 ? 0.5f : -0.5f) * source.size.z};
        corner[static_cast<size_t>(i)] = AddVertex(source.transform.MultiplyPoint(local));
    }
    const Vector3 inside = source.transform.MultiplyPoint(Vector3::zero());
    // Corners go round each face, so the diagonal from the first to the third splits it in two:
    // {0, 1, 3, 2} gives 0, 1, 3 and 0, 3, 2.
    static constexpr int kFaces[6][4] = {{0, 1, 3, 2}, {4, 5, 7, 6}, {0, 1, 5, 4},
                                         {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 3, 7, 5}};
    for (const auto& f : kFaces) {
        const auto at = [&](int k) { return corner[static_cast<size_t>(f[k])]; };
        AddOutwardTriangle(at(0), at(1), at(2), inside, source.area);
        AddOutwardTriangle(at(0), at(2), at(3), inside, source.area);
    }
}

void NavMeshGeometry::AddMesh(const NavMeshBuildSource& source) {
    if (source.indices.size() % 3 != 0) {
        Log::Warning("[Navigation]: a mesh source's index count is not a multiple of three; the rest is ignored");
    }
    const int count = static_cast<int>(source.vertices.size());
    // Must be read before the vertices are added. After one box it is 8, so the source's index 2
    // becomes 10.
    const int base = static_cast<int>(vertices.size() / 3);
    for (const Vector3& v : source.vertices) AddVertex(source.transform.MultiplyPoint(v));
    // Stops before an incomplete triangle: 7 indices give triangles at 0 and 3, and the last index
    // is left over.
    for (size_t i = 0; i + 2 < source.indices.size(); i += 3) {
        const int a = source.indices[i], b = source.indices[i + 1], c = source.indices[i + 2];
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) {
            Log::Warning("[Navigation]: a mesh source's triangle points outside its vertices; skipped");
            continue;
        }
        triangles.insert(triangles.end(), {base + a, base + b, base + c});
        areas.push_back(source.area);
    }
}

}  // namespace engine
