#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include "engine/navigation/NavMeshBuildSettings.h"
#include "engine/navigation/NavMeshCarveShape.h"
#include "engine/navigation/NavMeshGeometry.h"

namespace engine {

// One built navigation mesh: Detour tiles voxelised by Recast from a
// surface's geometry, with carve shapes cut out, and the query object that
// searches it. Tiles can be rebuilt one by one when carving changes.
//
// A build can also run in two halves, for rebuilding off the main thread:
// Prepare lays the tile grid out over new geometry, and then either
// BuildAllTiles makes a whole new mesh, or, when the grid lines up with the
// mesh in use, BuildTileData makes the tiles whose fingerprint (the
// geometry and carving over them) changed, which the mesh in use takes over
// with AdoptTiles. Prepare, BuildAllTiles, TileFingerprints and BuildTileData
// touch nothing but the instance they are called on.
class NavMeshInstance {
public:
    // A built tile not yet in a mesh (no data: the tile is empty).
    struct TileData {
        int tx = 0;
        int tz = 0;
        unsigned char* data = nullptr;
        int size = 0;
    };

    NavMeshInstance();
    ~NavMeshInstance();
    NavMeshInstance(const NavMeshInstance&) = delete;
    NavMeshInstance& operator=(const NavMeshInstance&) = delete;

    // Builds every tile. False (logged) when nothing walkable could be made;
    // the instance is then empty but still safe to query.
    bool Build(const NavMeshBuildSettings& settings, NavMeshGeometry geometry,
               const std::vector<NavMeshCarveShape>& carves);
    // The first half of Build: settings checked, grid laid out, triangles
    // classified. False (logged) for empty geometry.
    bool Prepare(const NavMeshBuildSettings& settings, NavMeshGeometry geometry);
    // The second half: a new mesh with every tile.
    bool BuildAllTiles(const std::vector<NavMeshCarveShape>& carves);
    // Whether tiles of the two line up (same settings, origin and grid), so
    // that one's tiles can replace the other's.
    bool LayoutMatches(const NavMeshInstance& other) const;
    // An instance with this one's grid only (no geometry, no mesh), to
    // compare layouts with away from this one.
    std::unique_ptr<NavMeshInstance> LayoutCopy() const;
    // One value per tile (x fastest) that changes whenever the triangles or
    // carve shapes a tile is built from change.
    std::vector<uint64_t> TileFingerprints(const std::vector<NavMeshCarveShape>& carves) const;
    const std::vector<uint64_t>& fingerprints() const { return fingerprints_; }
    int tilesX() const { return tilesX_; }
    int tilesZ() const { return tilesZ_; }
    // One tile built from this instance's geometry; the caller owns the data
    // until AdoptTiles (or FreeTiles) takes it.
    TileData BuildTileData(int tx, int tz, const std::vector<NavMeshCarveShape>& carves) const;
    // Takes the rebuilt tiles into this mesh, with the geometry and
    // fingerprints they were built from (`staged` was prepared to the same
    // layout). The mesh's id stays; its generation grows.
    void AdoptTiles(NavMeshInstance& staged, std::vector<TileData>& tiles, std::vector<uint64_t> fingerprints);
    static void FreeTiles(std::vector<TileData>& tiles);

    using TileSet = std::set<std::pair<int, int>>;
    // Adds the tiles a carve shape reaches (its voxel border included).
    void CollectTiles(const NavMeshCarveShape& shape, TileSet& tiles) const;
    void RebuildTiles(const TileSet& tiles, const std::vector<NavMeshCarveShape>& carves);

    // Unique for the process; survives nothing: a new build is a new instance.
    uint64_t id() const { return id_; }
    // Grows with every tile change, so holders of polygon references know
    // to look again.
    uint64_t generation() const { return generation_; }
    const NavMeshBuildSettings& settings() const { return settings_; }
    bool empty() const { return mesh_ == nullptr || polygonCount_ == 0; }
    int polygonCount() const { return polygonCount_; }
    int tileCount() const { return tilesX_ * tilesZ_; }

    // Our areas 0..15 are stored as Recast/Detour areas 1..16 (Recast keeps 0
    // for "nothing here") and as one polygon flag bit each, which is what the
    // area masks of queries filter on.
    static constexpr int kAreaCount = 16;
    static unsigned char EncodeArea(int area) { return static_cast<unsigned char>(area + 1); }
    static int DecodeArea(unsigned char stored) { return static_cast<int>(stored) - 1; }
    static unsigned short AreaFlag(int area) { return static_cast<unsigned short>(1u << area); }

    const dtNavMesh* mesh() const { return mesh_; }
    const dtNavMeshQuery* query() const { return query_; }

private:
    rcConfig TileConfig(int tx, int tz) const;
    void BuildTile(int tx, int tz, const std::vector<NavMeshCarveShape>& carves);
    void AddTile(TileData& tile);
    uint64_t TileFingerprint(int tx, int tz, const std::vector<NavMeshCarveShape>& carves) const;
    void CountPolygons();

    uint64_t id_;
    uint64_t generation_ = 0;
    NavMeshBuildSettings settings_;
    NavMeshGeometry geometry_;
    std::vector<unsigned char> recastAreas_;
    rcConfig base_{};
    int tilesX_ = 0;
    int tilesZ_ = 0;
    int polygonCount_ = 0;
    std::vector<uint64_t> fingerprints_;
    dtNavMesh* mesh_ = nullptr;
    dtNavMeshQuery* query_ = nullptr;
};

}  // namespace engine
