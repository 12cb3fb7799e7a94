#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

#include "engine/navigation/NavMeshBuildSettings.h"
#include "engine/navigation/NavMeshCarveShape.h"
#include "engine/navigation/NavMeshGeometry.h"
#include "engine/navigation/NavMeshInstance.h"

namespace engine {

// One surface's rebuild on a worker thread. It is handed copies of the
// geometry and carve shapes collected on the main thread and of what it
// needs to know of the mesh in use (its tile grid and fingerprints), so the
// worker touches nothing the main thread uses. When the new geometry lays
// out the same grid, only the tiles whose fingerprint changed are built and
// the mesh in use takes them over; otherwise a whole new mesh is built.
// Either way the main thread applies the result (Apply), which costs a
// little per rebuilt tile.
class NavMeshBuildJob {
public:
    NavMeshBuildJob(const NavMeshBuildSettings& settings, NavMeshGeometry geometry,
                    std::vector<NavMeshCarveShape> carves, const NavMeshInstance* current);
    // Waits for the worker.
    ~NavMeshBuildJob();
    NavMeshBuildJob(const NavMeshBuildJob&) = delete;
    NavMeshBuildJob& operator=(const NavMeshBuildJob&) = delete;

    void Start();
    bool done() const { return done_.load(std::memory_order_acquire); }
    void Wait();

    // Main thread, once done. Either `current` takes the rebuilt tiles (and
    // null is returned) or the new mesh is returned. A mesh in use that was
    // replaced since the job started gets a whole new mesh, built here.
    std::unique_ptr<NavMeshInstance> Apply(NavMeshInstance* current);

    const std::vector<NavMeshCarveShape>& carves() const { return carves_; }
    // Tiles built by the worker (all of them for a whole new mesh).
    int builtTiles() const { return builtTiles_; }
    bool incremental() const { return incremental_; }

private:
    void Run();

    NavMeshBuildSettings settings_;
    NavMeshGeometry geometry_;
    std::vector<NavMeshCarveShape> carves_;
    // What the job knows of the mesh in use when it started.
    uint64_t currentId_ = 0;
    std::unique_ptr<NavMeshInstance> currentLayout_;
    std::vector<uint64_t> currentFingerprints_;

    std::unique_ptr<NavMeshInstance> staged_;
    bool prepared_ = false;
    bool incremental_ = false;
    std::vector<NavMeshInstance::TileData> tiles_;
    std::vector<uint64_t> fingerprints_;
    int builtTiles_ = 0;

    std::thread worker_;
    std::atomic<bool> done_{false};
};

}  // namespace engine
