#pragma once

namespace engine {

// The agent a surface is built for and the voxel grid it is built on. The
// defaults suit a person-sized character: a 0.4 step, nothing steeper than
// 45 degrees, a 0.5 clearance from walls.
struct NavMeshBuildSettings {
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float agentClimb = 0.4f;
    float agentSlope = 45.0f;
    // A third of the radius keeps narrow passages open without a huge grid.
    float cellSize = 0.5f / 3.0f;
    float cellHeight = 0.1f;
    // Cells per tile side; obstacles rebuild only the tiles they touch.
    int tileSize = 64;
    // Islands smaller than this (square units) are dropped.
    float minRegionArea = 2.0f;

    // Ground a character walks over freely and drops down ledges from. The
    // mesh is trimmed back from a drop by the radius (rounded up to whole
    // cells) and one cell more for the ledge itself, and from the wall below
    // by the radius again; a character stopped at the upper edge looks for
    // the lower mesh one unit ahead of it. With the defaults the trims add up
    // to 1.17 and that point is never over the lower mesh; a 0.25 clearance on
    // cells of 0.125 trims at most 0.75, wherever the wall falls on the grid.
    // A 0.4 step still joins the two levels.
    static NavMeshBuildSettings ForLedgeDrops() {
        NavMeshBuildSettings settings;
        settings.agentRadius = 0.25f;
        settings.cellSize = 0.125f;
        return settings;
    }
};

}  // namespace engine
