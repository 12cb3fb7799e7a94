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
class NavMeshInstance {
public:
    NavMeshInstance();
    ~NavMeshInstance();
    NavMeshInstance(const NavMeshInstance&) = delete;
    NavMeshInstance& operator=(const NavMeshInstance&) = delete;

    // Builds every tile. False (logged) when nothing walkable could be made;
    // the instance is then empty but still safe to query.
    bool Build(const NavMeshBuildSettings& settings, NavMeshGeometry geometry,
               const std::vector<NavMeshCarveShape>& carves);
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
    dtNavMesh* mesh_ = nullptr;
    dtNavMeshQuery* query_ = nullptr;
};

}  // namespace engine
