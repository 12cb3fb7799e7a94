#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/navigation/NavMeshBuildSettings.h"
#include "engine/navigation/NavMeshBuildSource.h"
#include "engine/navigation/NavMeshGeometry.h"
#include "engine/navigation/NavMeshUpdateOperation.h"

namespace engine {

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
    // Collects now and completes over the next frame: until then queries see
    // the old mesh. A second request before completion joins the first (and
    // rebuilds from the latest geometry).
    std::shared_ptr<NavMeshUpdateOperation> UpdateNavMesh();
    void RemoveData();

    bool hasData() const { return instance_ != nullptr; }
    bool updatePending() const { return pending_ != nullptr; }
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
    // Called by the system a frame after UpdateNavMesh.
    void CompletePending();
    void CollectObject(const GameObject& object, NavMeshGeometry& geometry) const;

    std::vector<NavMeshBuildSource> extraSources_;
    std::unique_ptr<NavMeshInstance> instance_;
    std::unique_ptr<NavMeshInstance> pending_;
    std::shared_ptr<NavMeshUpdateOperation> pendingOperation_;
};

}  // namespace engine
