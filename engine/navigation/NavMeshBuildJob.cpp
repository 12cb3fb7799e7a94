/*
 * Runs one mesh rebuild on its own thread and hands over the result afterwards. The constructor
 * copies what the worker needs, Start launches Run, and Run leaves either single tiles in tiles_
 * or a full mesh in staged_. Apply joins the worker before it reads either of them.
 */
#include "engine/navigation/NavMeshBuildJob.h"

#include <exception>
#include <string>
#include <utility>

#include "engine/platform/Log.h"

namespace engine {

NavMeshBuildJob::NavMeshBuildJob(const NavMeshBuildSettings& settings, NavMeshGeometry geometry,
                                 std::vector<NavMeshCarveShape> carves, const NavMeshInstance* current)
    : settings_(settings), geometry_(std::move(geometry)), carves_(std::move(carves)) {
    if (current != nullptr && current->mesh() != nullptr) {
        currentId_ = current->id();
        currentLayout_ = current->LayoutCopy();
        currentFingerprints_ = current->fingerprints();
    }
}

NavMeshBuildJob::~NavMeshBuildJob() {
    // The worker may still be adding to tiles_, so it is joined before the tiles that nobody took
    // over are freed.
    Wait();
    NavMeshInstance::FreeTiles(tiles_);
}

void NavMeshBuildJob::Start() {
    worker_ = std::thread([this] {
        try {
            Run();
        } catch (const std::exception& failure) {
            // An exception leaving the thread's function would end the program. Clearing prepared_
            // makes Apply return an empty mesh instead.
            Log::Error(std::string("[Navigation]: a background rebuild failed: ") + failure.what());
            staged_.reset();
            prepared_ = false;
        }
        done_.store(true, std::memory_order_release);
    });
}

void NavMeshBuildJob::Wait() {
    if (worker_.joinable()) worker_.join();
}

void NavMeshBuildJob::Run() {
    staged_ = std::make_unique<NavMeshInstance>();
    prepared_ = staged_->Prepare(settings_, std::move(geometry_));
    if (!prepared_) return;
    incremental_ = currentLayout_ != nullptr && staged_->LayoutMatches(*currentLayout_);
    if (!incremental_) {
        staged_->BuildAllTiles(carves_);
        builtTiles_ = staged_->tilesX() * staged_->tilesZ();
        return;
    }
    fingerprints_ = staged_->TileFingerprints(carves_);
    for (int tz = 0; tz < staged_->tilesZ(); ++tz) {
        for (int tx = 0; tx < staged_->tilesX(); ++tx) {
            const size_t index =
                static_cast<size_t>(tz) * static_cast<size_t>(staged_->tilesX()) + static_cast<size_t>(tx);
            // Tiles are numbered row by row, as in TileFingerprints: with 4 tiles per row, tile
            // (1, 2) is 2 * 4 + 1 = 9. A tile without an old fingerprint counts as changed.
            if (index < currentFingerprints_.size() && currentFingerprints_[index] == fingerprints_[index]) continue;
            tiles_.push_back(staged_->BuildTileData(tx, tz, carves_));
        }
    }
    builtTiles_ = static_cast<int>(tiles_.size());
}

std::unique_ptr<NavMeshInstance> NavMeshBuildJob::Apply(NavMeshInstance* current) {
    Wait();
    if (!prepared_) {
        // Nothing to build on (no geometry): an empty mesh, as a build gives.
        auto empty = std::make_unique<NavMeshInstance>();
        return empty;
    }
    if (!incremental_) return std::move(staged_);
    if (current != nullptr && current->id() == currentId_) {
        // Hands the tile data to the mesh in use and leaves tiles_ empty, so the destructor has
        // nothing to free.
        current->AdoptTiles(*staged_, tiles_, std::move(fingerprints_));
        return nullptr;
    }
    // The mesh the tiles were meant for was replaced meanwhile.
    NavMeshInstance::FreeTiles(tiles_);
    staged_->BuildAllTiles(carves_);
    return std::move(staged_);
}

}  // namespace engine
