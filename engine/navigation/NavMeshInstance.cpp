/*
 * Turns world-space triangles into a tiled Detour mesh through Recast's voxel steps, and swaps
 * single tiles later on. Prepare comes first, since it fixes the voxel settings, the tile grid and
 * the triangle areas that tile building reads. BuildAllTiles then creates the mesh and fills it,
 * and RebuildTiles redoes chosen tiles in place. BuildTileData and AdoptTiles split that work, so
 * tiles can be built away from the mesh and added later. Each batch of tile changes raises
 * generation_, which tells holders of polygon references to look them up again.
 */
#include "engine/navigation/NavMeshInstance.h"

#include <DetourNavMeshBuilder.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <string>

#include "engine/platform/Log.h"

namespace engine {
namespace {

// Triangles of this area are still rasterised, but only as obstacles.
constexpr int kNotWalkableArea = 1;
// Detour's tile format takes at most six vertices per polygon.
constexpr int kMaxVertsPerPoly = 6;
// Size of the query's node pool, which limits how far a path search can spread before it settles
// for a partial path.
constexpr int kQueryNodes = 16384;
// Detour's 32-bit polygon references share 22 bits between tiles and polygons.
constexpr int kTileAndPolyBits = 22;

// Atomic because build jobs create instances on worker threads. Ids start at 1, so 0 can stand for
// no instance, as it does in NavMeshAgent.
std::atomic<uint64_t> g_nextId{1};

// Frees a Recast object on every way out of its scope, which BuildTileData needs for its many
// early returns. Copying is off because two owners would free the same object twice.
template <class T, void (*Free)(T*)>
struct RecastPtr {
    T* p;
    explicit RecastPtr(T* pointer) : p(pointer) {}
    ~RecastPtr() { Free(p); }
    RecastPtr(const RecastPtr&) = delete;
    RecastPtr& operator=(const RecastPtr&) = delete;
    T& operator*() const { return *p; }
    T* operator->() const { return p; }
};

int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }
int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }

// The smallest number of bits whose power of two reaches count: 1 gives 0, 5 gives 3 and 8 gives
// 3.
int BitsFor(int count) {
    int bits = 0;
    while ((1 << bits) < count) ++bits;
    return bits;
}

// Rectangles in x and z that merely touch count as overlapping.
bool Overlaps(float aMinX, float aMinZ, float aMaxX, float aMaxZ, float bMinX, float bMinZ, float bMaxX, float bMaxZ) {
    return aMinX <= bMaxX && bMinX <= aMaxX && aMinZ <= bMaxZ && bMinZ <= aMaxZ;
}

// Upward or downward faces flatter than the slope limit carry their area;
// meshes from outside may wind either way, and a closed solid's lower faces
// merge into the same voxel column as its top.
std::vector<unsigned char> ClassifyTriangles(const NavMeshGeometry& g, float slopeDegrees) {
    // The y part of a unit normal is the cosine of the face's slope, so a 45 degree limit asks for
    // more than about 0.707.
    const float minUp = std::cos(slopeDegrees * Maths::Deg2Rad);
    // Starting from the null area lets steep and blocked triangles stay in the build as solid
    // matter nobody can stand on.
    std::vector<unsigned char> out(static_cast<size_t>(g.triangleCount()), RC_NULL_AREA);
    for (int t = 0; t < g.triangleCount(); ++t) {
        const float* a = &g.vertices[static_cast<size_t>(g.triangles[static_cast<size_t>(t) * 3]) * 3];
        const float* b = &g.vertices[static_cast<size_t>(g.triangles[static_cast<size_t>(t) * 3 + 1]) * 3];
        const float* c = &g.vertices[static_cast<size_t>(g.triangles[static_cast<size_t>(t) * 3 + 2]) * 3];
        const Vector3 e0{b[0] - a[0], b[1] - a[1], b[2] - a[2]};
        const Vector3 e1{c[0] - a[0], c[1] - a[1], c[2] - a[2]};
        const Vector3 n = Vector3::Cross(e0, e1).normalized();
        const int area = g.areas[static_cast<size_t>(t)];
        if (std::fabs(n.y) > minUp && area != kNotWalkableArea)
            out[static_cast<size_t>(t)] = NavMeshInstance::EncodeArea(area);
    }
    return out;
}

// Sets the area of the open voxels inside the shape to null, so no polygon is built there.
void MarkCarve(rcContext& ctx, const NavMeshCarveShape& carve, rcCompactHeightfield& chf) {
    if (carve.kind == NavMeshCarveShape::Kind::Cylinder) {
        const float base[3] = {carve.base.x, carve.minY, carve.base.z};
        rcMarkCylinderArea(&ctx, base, carve.radius, carve.maxY - carve.minY, RC_NULL_AREA, chf);
        return;
    }
    std::vector<float> verts;
    // Each point gets minY as its height; the outline's own y is not used.
    for (const Vector3& p : carve.outline) verts.insert(verts.end(), {p.x, carve.minY, p.z});
    rcMarkConvexPolyArea(&ctx, verts.data(), static_cast<int>(carve.outline.size()), carve.minY, carve.maxY,
                         RC_NULL_AREA, chf);
}

}  // namespace

NavMeshInstance::NavMeshInstance() : id_(g_nextId++) {}

NavMeshInstance::~NavMeshInstance() {
    // The query refers to the mesh, so it goes first. Both calls accept null, which is what an
    // instance without tiles holds.
    dtFreeNavMeshQuery(query_);
    dtFreeNavMesh(mesh_);
}

bool NavMeshInstance::Build(const NavMeshBuildSettings& settings, NavMeshGeometry geometry,
                            const std::vector<NavMeshCarveShape>& carves) {
    // When Prepare finds no geometry, no tiles are built and mesh_ stays null.
    return Prepare(settings, std::move(geometry)) && BuildAllTiles(carves);
}

bool NavMeshInstance::Prepare(const NavMeshBuildSettings& settings, NavMeshGeometry geometry) {
    settings_ = settings;
    geometry_ = std::move(geometry);
    if (geometry_.empty()) {
        Log::Warning("[Navigation]: a surface found no geometry to build on; its mesh is empty");
        return false;
    }
    // The negated comparisons turn away NaN along with sizes that are too small. One bad value
    // resets all three settings, so they fit each other.
    if (!(settings_.cellSize > 0.01f) || !(settings_.cellHeight > 0.01f) || settings_.tileSize < 16) {
        Log::Warning("[Navigation]: unusable voxel settings; the defaults are used");
        settings_.cellSize = NavMeshBuildSettings{}.cellSize;
        settings_.cellHeight = NavMeshBuildSettings{}.cellHeight;
        settings_.tileSize = NavMeshBuildSettings{}.tileSize;
    }
    recastAreas_ = ClassifyTriangles(geometry_, settings_.agentSlope);

    rcConfig& c = base_;
    c = rcConfig{};
    c.cs = settings_.cellSize;
    c.ch = settings_.cellHeight;
    c.walkableSlopeAngle = settings_.agentSlope;
    // Height and radius round up and climb rounds down, so the voxel agent is never smaller or
    // more able than the real one. The defaults give 2 / 0.1 = 20 cells of height, 4 of climb and
    // 3 of radius.
    c.walkableHeight = std::max(3, CeilToInt(settings_.agentHeight / c.ch));
    c.walkableClimb = std::max(0, FloorToInt(settings_.agentClimb / c.ch));
    c.walkableRadius = std::max(0, CeilToInt(settings_.agentRadius / c.cs));
    c.maxEdgeLen = static_cast<int>(12.0f / c.cs);
    c.maxSimplificationError = 1.3f;
    // Turns square units into a number of cells: on cells of 0.125, an area of 2 becomes 2 /
    // 0.015625 = 128.
    c.minRegionArea = std::max(0, static_cast<int>(settings_.minRegionArea / (c.cs * c.cs)));
    c.mergeRegionArea = static_cast<int>(20.0f * 20.0f);
    c.maxVertsPerPoly = kMaxVertsPerPoly;
    c.detailSampleDist = 6.0f * c.cs;
    c.detailSampleMaxError = 1.0f * c.ch;
    // Each tile is voxelised with a margin of its neighbours' ground, so that erosion and regions
    // come out right up to the tile's edge. A radius of 3 cells gives a border of 6, and a tile of
    // 64 cells is then 64 + 12 = 76 wide.
    c.borderSize = c.walkableRadius + 3;
    c.tileSize = settings_.tileSize;
    c.width = c.tileSize + c.borderSize * 2;
    c.height = c.tileSize + c.borderSize * 2;
    rcVcopy(c.bmin, &geometry_.min.x);
    rcVcopy(c.bmax, &geometry_.max.x);
    c.bmax[1] += settings_.agentHeight;

    // Keep the tile count within what a polygon reference can address.
    for (;;) {
        const float tileWorld = static_cast<float>(c.tileSize) * c.cs;
        tilesX_ = std::max(1, CeilToInt((c.bmax[0] - c.bmin[0]) / tileWorld));
        tilesZ_ = std::max(1, CeilToInt((c.bmax[2] - c.bmin[2]) / tileWorld));
        // At 14 bits for tiles, 22 - 14 = 8 are left, or 256 polygons per tile. A grid of 200 by
        // 200 tiles needs 16 bits; doubling the tile size makes it about 100 by 100, which fits in
        // 14.
        if (BitsFor(tilesX_ * tilesZ_) <= 14) break;
        c.tileSize *= 2;
        c.width = c.height = c.tileSize + c.borderSize * 2;
    }
    return true;
}

// Call it once per instance, after Prepare, as it assigns mesh_ and query_ afresh.
bool NavMeshInstance::BuildAllTiles(const std::vector<NavMeshCarveShape>& carves) {
    const rcConfig& c = base_;
    const int tileBits = BitsFor(tilesX_ * tilesZ_);
    dtNavMeshParams params{};
    rcVcopy(params.orig, c.bmin);
    params.tileWidth = static_cast<float>(c.tileSize) * c.cs;
    params.tileHeight = params.tileWidth;
    // The fewer bits the tiles take, the more polygons each may hold: 15 tiles take 4 bits, which
    // gives 16 tile slots and 2^18 polygons per tile.
    params.maxTiles = 1 << tileBits;
    params.maxPolys = 1 << (kTileAndPolyBits - tileBits);

    mesh_ = dtAllocNavMesh();
    query_ = dtAllocNavMeshQuery();
    if (mesh_ == nullptr || query_ == nullptr || dtStatusFailed(mesh_->init(&params)) ||
        dtStatusFailed(query_->init(mesh_, kQueryNodes))) {
        Log::Error("[Navigation]: could not set up a navigation mesh");
        dtFreeNavMeshQuery(query_);
        dtFreeNavMesh(mesh_);
        // Both go back to null, because a null mesh_ is how the other methods recognise an
        // instance without a usable mesh.
        query_ = nullptr;
        mesh_ = nullptr;
        return false;
    }
    for (int tz = 0; tz < tilesZ_; ++tz)
        for (int tx = 0; tx < tilesX_; ++tx) BuildTile(tx, tz, carves);
    // Taken with the same carves as the tiles, so that a later build job can tell which tiles
    // differ.
    fingerprints_ = TileFingerprints(carves);
    CountPolygons();
    ++generation_;
    if (polygonCount_ == 0) Log::Warning("[Navigation]: a surface's geometry has nothing walkable; its mesh is empty");
    // False for a mesh without polygons, but mesh_ stays in place, so RebuildTiles can still fill
    // it, for example once a carve is gone.
    return polygonCount_ > 0;
}

// Copies only the settings and the grid, which is what LayoutMatches reads. The copy has an id of
// its own and no geometry, mesh or fingerprints.
std::unique_ptr<NavMeshInstance> NavMeshInstance::LayoutCopy() const {
    auto copy = std::make_unique<NavMeshInstance>();
    copy->settings_ = settings_;
    copy->base_ = base_;
    copy->tilesX_ = tilesX_;
    copy->tilesZ_ = tilesZ_;
    return copy;
}

// True when tiles of one build fit into the grid of the other. The lower corner must be exactly
// equal, as tile positions are counted from it; the far side may move as long as the tile counts
// stay the same.
bool NavMeshInstance::LayoutMatches(const NavMeshInstance& other) const {
    const rcConfig& a = base_;
    const rcConfig& b = other.base_;
    // The grid's height range may differ: it only clips what lies above or
    // below every triangle of either build.
    return tilesX_ == other.tilesX_ && tilesZ_ == other.tilesZ_ && a.tileSize == b.tileSize && a.cs == b.cs &&
        a.ch == b.ch && a.bmin[0] == b.bmin[0] && a.bmin[1] == b.bmin[1] && a.bmin[2] == b.bmin[2] &&
        a.walkableHeight == b.walkableHeight && a.walkableClimb == b.walkableClimb &&
        a.walkableRadius == b.walkableRadius && a.walkableSlopeAngle == b.walkableSlopeAngle &&
        a.minRegionArea == b.minRegionArea && settings_.agentHeight == other.settings_.agentHeight &&
        settings_.agentRadius == other.settings_.agentRadius && settings_.agentClimb == other.settings_.agentClimb;
}

void NavMeshInstance::CollectTiles(const NavMeshCarveShape& shape, TileSet& tiles) const {
    if (mesh_ == nullptr) return;
    const float tileWorld = static_cast<float>(base_.tileSize) * base_.cs;
    // A tile also reads the voxels in its border, so a shape affects neighbours it does not touch.
    // With tiles 8 units wide and a border of 0.625, a shape from 8.5 to 9 lies in tile 1, but
    // floor(7.875 / 8) = 0 brings in tile 0 as well.
    const float grow = static_cast<float>(base_.borderSize) * base_.cs;
    const int x0 = std::max(0, FloorToInt((shape.minX - grow - base_.bmin[0]) / tileWorld));
    const int z0 = std::max(0, FloorToInt((shape.minZ - grow - base_.bmin[2]) / tileWorld));
    // For a shape far outside the grid the clamped range runs backwards, and the loops add
    // nothing.
    const int x1 = std::min(tilesX_ - 1, FloorToInt((shape.maxX + grow - base_.bmin[0]) / tileWorld));
    const int z1 = std::min(tilesZ_ - 1, FloorToInt((shape.maxZ + grow - base_.bmin[2]) / tileWorld));
    for (int tz = z0; tz <= z1; ++tz)
        for (int tx = x0; tx <= x1; ++tx) tiles.emplace(tx, tz);
}

// Tiles are built from nothing again, so carves must hold all shapes that still apply and not just
// the new ones.
void NavMeshInstance::RebuildTiles(const TileSet& tiles, const std::vector<NavMeshCarveShape>& carves) {
    if (mesh_ == nullptr || tiles.empty()) return;
    for (const auto& [tx, tz] : tiles) {
        BuildTile(tx, tz, carves);
        const size_t index = static_cast<size_t>(tz) * static_cast<size_t>(tilesX_) + static_cast<size_t>(tx);
        // Without this, a later build job would compare against the tile's former contents and
        // could skip one that needs building.
        if (index < fingerprints_.size()) fingerprints_[index] = TileFingerprint(tx, tz, carves);
    }
    CountPolygons();
    ++generation_;
}

// Gives the tile's bounds with the border added on each side in x and z; the height range is that
// of the whole grid. With tiles 8 units wide and a border of 0.625, tile 1 runs from 7.375 to
// 16.625 past the origin.
rcConfig NavMeshInstance::TileConfig(int tx, int tz) const {
    rcConfig c = base_;
    const float tileWorld = static_cast<float>(c.tileSize) * c.cs;
    const float border = static_cast<float>(c.borderSize) * c.cs;
    c.bmin[0] = base_.bmin[0] + static_cast<float>(tx) * tileWorld - border;
    c.bmin[2] = base_.bmin[2] + static_cast<float>(tz) * tileWorld - border;
    c.bmax[0] = base_.bmin[0] + static_cast<float>(tx + 1) * tileWorld + border;
    c.bmax[2] = base_.bmin[2] + static_cast<float>(tz + 1) * tileWorld + border;
    return c;
}

void NavMeshInstance::BuildTile(int tx, int tz, const std::vector<NavMeshCarveShape>& carves) {
    TileData tile = BuildTileData(tx, tz, carves);
    AddTile(tile);
}

void NavMeshInstance::AddTile(TileData& tile) {
    // Detour refuses a tile at a place that is taken, so the old one goes first. If there is none,
    // the reference is 0 and the removal does nothing.
    mesh_->removeTile(mesh_->getTileRefAt(tile.tx, tile.tz, 0), nullptr, nullptr);
    // No data means that the tile has nothing to stand on, and its place stays empty.
    if (tile.data == nullptr) return;
    // With DT_TILE_FREE_DATA the mesh owns the data once the call succeeds; after a failure it is
    // still ours to free.
    if (dtStatusFailed(mesh_->addTile(tile.data, tile.size, DT_TILE_FREE_DATA, 0, nullptr))) {
        dtFree(tile.data);
        Log::Warning("[Navigation]: a navigation tile could not be added");
    }
    // Cleared in both cases, so that FreeTiles cannot release the same data again.
    tile.data = nullptr;
    tile.size = 0;
}

void NavMeshInstance::FreeTiles(std::vector<TileData>& tiles) {
    for (TileData& tile : tiles) dtFree(tile.data);
    tiles.clear();
}

// Expects tiles built on a grid that LayoutMatches accepted. Ownership of their data passes to
// this instance, and the list comes back empty.
void NavMeshInstance::AdoptTiles(NavMeshInstance& staged, std::vector<TileData>& tiles,
                                 std::vector<uint64_t> fingerprints) {
    geometry_ = std::move(staged.geometry_);
    // Holds one entry per triangle of geometry_, so the two have to move together.
    recastAreas_ = std::move(staged.recastAreas_);
    base_ = staged.base_;
    settings_ = staged.settings_;
    fingerprints_ = std::move(fingerprints);
    if (mesh_ == nullptr) {
        FreeTiles(tiles);
        return;
    }
    for (TileData& tile : tiles) AddTile(tile);
    tiles.clear();
    CountPolygons();
    ++generation_;
}

// Reads only what Prepare set up and never touches mesh_, so a staged instance can run it on a
// worker. An early return hands back null data, which AddTile treats as an empty tile.
NavMeshInstance::TileData NavMeshInstance::BuildTileData(int tx, int tz,
                                                         const std::vector<NavMeshCarveShape>& carves) const {
    TileData tile{tx, tz, nullptr, 0};
    const rcConfig c = TileConfig(tx, tz);
    // False turns off Recast's logging and timers.
    rcContext ctx(false);

    // Only the triangles over this tile are rasterised.
    std::vector<int> tris;
    std::vector<unsigned char> areas;
    for (int t = 0; t < geometry_.triangleCount(); ++t) {
        float lo[2] = {Maths::Infinity, Maths::Infinity}, hi[2] = {-Maths::Infinity, -Maths::Infinity};
        for (int k = 0; k < 3; ++k) {
            const float* v =
                &geometry_.vertices[static_cast<size_t>(
                                        geometry_.triangles[static_cast<size_t>(t) * 3 + static_cast<size_t>(k)]) *
                                    3];
            lo[0] = std::min(lo[0], v[0]);
            hi[0] = std::max(hi[0], v[0]);
            lo[1] = std::min(lo[1], v[2]);
            hi[1] = std::max(hi[1], v[2]);
        }
        if (!Overlaps(lo[0], lo[1], hi[0], hi[1], c.bmin[0], c.bmin[2], c.bmax[0], c.bmax[2])) continue;
        tris.insert(tris.end(), &geometry_.triangles[static_cast<size_t>(t) * 3],
                    &geometry_.triangles[static_cast<size_t>(t) * 3] + 3);
        areas.push_back(recastAreas_[static_cast<size_t>(t)]);
    }
    // With no triangle over the tile there is nothing to voxelise.
    if (tris.empty()) return tile;

    RecastPtr<rcHeightfield, rcFreeHeightField> solid(rcAllocHeightfield());
    if (!rcCreateHeightfield(&ctx, *solid, c.width, c.height, c.bmin, c.bmax, c.cs, c.ch)) return tile;
    const int vertexCount = static_cast<int>(geometry_.vertices.size() / 3);
    if (!rcRasterizeTriangles(&ctx, geometry_.vertices.data(), vertexCount, tris.data(), areas.data(),
                              static_cast<int>(areas.size()), *solid, c.walkableClimb))
        return tile;
    // These filters work on the solid spans, so they run before the compact field is made from
    // them. The first lets the agent step onto low obstacles within its climb, the second takes
    // away spans beside a drop, and the third those without enough headroom.
    rcFilterLowHangingWalkableObstacles(&ctx, c.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, c.walkableHeight, c.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, c.walkableHeight, *solid);

    RecastPtr<rcCompactHeightfield, rcFreeCompactHeightfield> chf(rcAllocCompactHeightfield());
    if (!rcBuildCompactHeightfield(&ctx, c.walkableHeight, c.walkableClimb, *solid, *chf)) return tile;
    // Carving before erosion keeps the agent's radius clear of obstacles too.
    for (const NavMeshCarveShape& carve : carves)
        if (Overlaps(carve.minX, carve.minZ, carve.maxX, carve.maxZ, c.bmin[0], c.bmin[2], c.bmax[0], c.bmax[2]))
            MarkCarve(ctx, carve, *chf);
    // Takes the walkable area back from its edges by the agent's radius, so the mesh can be used
    // as if the agent were a point.
    if (!rcErodeWalkableArea(&ctx, c.walkableRadius, *chf)) return tile;
    // rcBuildRegions grows its regions from this field, so it has to exist first.
    if (!rcBuildDistanceField(&ctx, *chf)) return tile;
    if (!rcBuildRegions(&ctx, *chf, c.borderSize, c.minRegionArea, c.mergeRegionArea)) return tile;

    RecastPtr<rcContourSet, rcFreeContourSet> contours(rcAllocContourSet());
    if (!rcBuildContours(&ctx, *chf, c.maxSimplificationError, c.maxEdgeLen, *contours)) return tile;
    if (contours->nconts == 0) return tile;
    RecastPtr<rcPolyMesh, rcFreePolyMesh> poly(rcAllocPolyMesh());
    if (!rcBuildPolyMesh(&ctx, *contours, c.maxVertsPerPoly, *poly)) return tile;
    RecastPtr<rcPolyMeshDetail, rcFreePolyMeshDetail> detail(rcAllocPolyMeshDetail());
    if (!rcBuildPolyMeshDetail(&ctx, *poly, *chf, c.detailSampleDist, c.detailSampleMaxError, *detail)) return tile;
    // Vertex indices are 16 bits wide with 0xffff kept as the null mark, so a tile must stay below
    // that many vertices.
    if (poly->npolys == 0 || poly->nverts >= 0xffff) return tile;

    // Query filters test these flags. Recast leaves them at zero, and a polygon without flags
    // would be passed over by every query.
    for (int i = 0; i < poly->npolys; ++i) poly->flags[i] = AreaFlag(DecodeArea(poly->areas[i]));

    dtNavMeshCreateParams params{};
    params.verts = poly->verts;
    params.vertCount = poly->nverts;
    params.polys = poly->polys;
    params.polyAreas = poly->areas;
    params.polyFlags = poly->flags;
    params.polyCount = poly->npolys;
    params.nvp = poly->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // These three are in world units, unlike the voxel counts of the same names in c.
    params.walkableHeight = settings_.agentHeight;
    params.walkableRadius = settings_.agentRadius;
    params.walkableClimb = settings_.agentClimb;
    params.tileX = tx;
    // Detour calls the second grid axis y; here it runs along z.
    params.tileY = tz;
    params.tileLayer = 0;
    rcVcopy(params.bmin, poly->bmin);
    rcVcopy(params.bmax, poly->bmax);
    params.cs = c.cs;
    params.ch = c.ch;
    params.buildBvTree = true;

    if (!dtCreateNavMeshData(&params, &tile.data, &tile.size)) {
        tile.data = nullptr;
        tile.size = 0;
    }
    return tile;
}

namespace {

// FNV-1a over the bytes of what a tile is built from.
class Fingerprint {
public:
    // Each byte is folded in before the multiplication, so the order of the bytes counts as well
    // as their values.
    void Mix(const void* bytes, size_t count) {
        const auto* p = static_cast<const unsigned char*>(bytes);
        for (size_t i = 0; i < count; ++i) {
            value_ ^= p[i];
            value_ *= 1099511628211ull;
        }
    }
    // Hashes the raw bytes of a value, so it suits only types without pointers or padding.
    template <class T>
    void Mix(const T& v) {
        Mix(&v, sizeof(T));
    }
    // Goes field by field because the outline is a vector, whose own bytes would be a pointer and
    // not the points.
    void MixCarve(const NavMeshCarveShape& carve) {
        Mix(static_cast<int>(carve.kind));
        for (const Vector3& p : carve.outline) Mix(p);
        Mix(carve.base);
        Mix(carve.radius);
        Mix(carve.minY);
        Mix(carve.maxY);
    }
    uint64_t value() const { return value_; }

private:
    uint64_t value_ = 14695981039346656037ull;
};

}  // namespace

// Must pick triangles and carves by the same overlap tests as BuildTileData; otherwise a change
// could alter a tile without altering its fingerprint. Build settings are not mixed in, because
// LayoutMatches compares those.
uint64_t NavMeshInstance::TileFingerprint(int tx, int tz, const std::vector<NavMeshCarveShape>& carves) const {
    const rcConfig c = TileConfig(tx, tz);
    Fingerprint print;
    for (int t = 0; t < geometry_.triangleCount(); ++t) {
        float lo[2] = {Maths::Infinity, Maths::Infinity}, hi[2] = {-Maths::Infinity, -Maths::Infinity};
        const float* v[3];
        for (int k = 0; k < 3; ++k) {
            v[k] = &geometry_.vertices[static_cast<size_t>(
                                           geometry_.triangles[static_cast<size_t>(t) * 3 + static_cast<size_t>(k)]) *
                                       3];
            lo[0] = std::min(lo[0], v[k][0]);
            hi[0] = std::max(hi[0], v[k][0]);
            lo[1] = std::min(lo[1], v[k][2]);
            hi[1] = std::max(hi[1], v[k][2]);
        }
        if (!Overlaps(lo[0], lo[1], hi[0], hi[1], c.bmin[0], c.bmin[2], c.bmax[0], c.bmax[2])) continue;
        // Positions are hashed and not indices, as indices shift when a source elsewhere gains or
        // loses vertices. A mere change in triangle order does change the value, at the cost of
        // one needless rebuild.
        for (const float* vertex : v) print.Mix(vertex, sizeof(float) * 3);
        print.Mix(recastAreas_[static_cast<size_t>(t)]);
    }
    for (const NavMeshCarveShape& carve : carves)
        if (Overlaps(carve.minX, carve.minZ, carve.maxX, carve.maxZ, c.bmin[0], c.bmin[2], c.bmax[0], c.bmax[2]))
            print.MixCarve(carve);
    return print.value();
}

// Row by row with x running fastest, so tile (tx, tz) is at tz * tilesX_ + tx; RebuildTiles and
// NavMeshBuildJob index it that way.
std::vector<uint64_t> NavMeshInstance::TileFingerprints(const std::vector<NavMeshCarveShape>& carves) const {
    std::vector<uint64_t> prints;
    prints.reserve(static_cast<size_t>(tilesX_) * static_cast<size_t>(tilesZ_));
    for (int tz = 0; tz < tilesZ_; ++tz)
        for (int tx = 0; tx < tilesX_; ++tx) prints.push_back(TileFingerprint(tx, tz, carves));
    return prints;
}

// Needs a mesh, which its callers make sure of.
void NavMeshInstance::CountPolygons() {
    polygonCount_ = 0;
    // The const pointer selects the public getTile; the other overload is private to Detour.
    const dtNavMesh* mesh = mesh_;
    for (int i = 0; i < mesh->getMaxTiles(); ++i) {
        const dtMeshTile* tile = mesh->getTile(i);
        // Slots without a tile have no header.
        if (tile != nullptr && tile->header != nullptr) polygonCount_ += tile->header->polyCount;
    }
}

}  // namespace engine
