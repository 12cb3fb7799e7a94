#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/navigation/NavMeshBuildSettings.h"
#include "engine/navigation/NavMeshBuildSource.h"
#include "engine/navigation/NavMeshCarveShape.h"
#include "engine/navigation/NavMeshGeometry.h"
#include "engine/navigation/NavMeshUpdateOperation.h"

namespace engine {

class NavMeshBuildJob;
class NavMeshInstance;

// A walkable mesh built from the geometry under this object (or in every
// loaded scene): `NavMeshSourceTag` shapes, colliders, and sources handed
// over with `AddSource`. Its mesh is queried while it is enabled and active;
// the built data survives being switched off. Where geometry of different
// areas overlaps, the higher area number wins.
class NavMeshSurface : public Component {
public:
    enum class CollectObjects { Children, All };

    NavMeshSurface();
    ~NavMeshSurface() override;

    NavMeshBuildSettings buildSettings;
    CollectObjects collectObjects = CollectObjects::Children;
    // Objects on layers outside the mask are left out.
    int layerMask = -1;
    // Area of collected geometry that no modifier overrides.
    int defaultArea = 0;
    // Collect colliders as well as source tags.
    bool useColliders = true;

    // Extra geometry, in world space, built with the collected objects.
    void AddSource(NavMeshBuildSource source) { extraSources_.push_back(std::move(source)); }
    void ClearSources() { extraSources_.clear(); }

    // Builds now; the new mesh is queried at once and `built` is raised.
    void BuildNavMesh();
    // Collects now and builds on a worker thread: only the tiles whose
    // geometry or carving changed when the tile grid stays the same, a whole
    // new mesh when it moves (the world grew). Until the result is swapped in
    // on the main thread, at the start of the first frame after the worker
    // is done, queries see the old mesh. A second request before completion
    // joins the first and rebuilds once more from the latest geometry.
    std::shared_ptr<NavMeshUpdateOperation> UpdateNavMesh();
    // Drops the mesh; a rebuild under way is forgotten.
    void RemoveData();

    bool hasData() const { return instance_ != nullptr; }
    bool updatePending() const { return job_ != nullptr; }
    // Tiles the worker built for the last update swapped in (every tile for
    // a whole new mesh).
    int lastUpdateBuiltTiles() const { return lastUpdateBuiltTiles_; }
    const NavMeshInstance* instance() const { return instance_.get(); }
    // What the last collection found.
    NavMeshGeometry CollectGeometry() const;

    Event<NavMeshSurface&> built;

protected:
    void OnEngineEnable() override;
    void OnEngineDisable() override;

private:
    friend class NavigationSystem;
    std::unique_ptr<NavMeshInstance> BuildInstance() const;
    void Install(std::unique_ptr<NavMeshInstance> instance);
    void StartJob();
    // Called by the system at the start of each frame while an update is
    // pending: swaps the worker's result in once it is done (waiting for it
    // when `wait`). True when the update is complete.
    bool CompletePending(bool wait);
    // Carving that changed while the worker built is cut into the new mesh.
    void RecarveChangedSince(const std::vector<NavMeshCarveShape>& carvesBuilt);
    void AbandonJob();
    void CollectObject(const GameObject& object, NavMeshGeometry& geometry) const;

    std::vector<NavMeshBuildSource> extraSources_;
    std::unique_ptr<NavMeshInstance> instance_;
    std::unique_ptr<NavMeshBuildJob> job_;
    bool rebuildAgain_ = false;
    int lastUpdateBuiltTiles_ = 0;
    std::shared_ptr<NavMeshUpdateOperation> pendingOperation_;
};

}  // namespace engine
