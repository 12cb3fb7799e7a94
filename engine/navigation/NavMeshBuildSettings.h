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
};

}  // namespace engine
