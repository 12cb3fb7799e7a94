#pragma once

namespace Veltrane {

// A walker of the world's navigation mesh (the workers): told once the mesh
// of its world is ready to walk on.
class INavMeshAgent {
public:
    virtual ~INavMeshAgent() = default;
    virtual void OnNavMeshInitialised() = 0;
};

}  // namespace Veltrane
