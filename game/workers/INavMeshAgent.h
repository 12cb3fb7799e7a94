#pragma once

#include "engine/math/Vector3.h"

namespace Veltrane {

// A walker of the world's navigation mesh (the workers): told once the mesh
// of its world is ready to walk on, and told by its navigation wrapper how
// its walks go. Only the first is required.
class INavMeshAgent {
public:
    virtual ~INavMeshAgent() = default;
    virtual void OnNavMeshInitialised() = 0;

    virtual void OnNavMeshAgentStartedMovement(engine::Vector3 /*point*/) {}
    virtual void OnNavMeshWaypointChanged(engine::Vector3 /*point*/) {}
    virtual void OnNavMeshAgentStopped() {}
    virtual void OnNavMeshWarpStarted() {}
    virtual void OnNavMeshWarpFinished() {}
};

}  // namespace Veltrane
