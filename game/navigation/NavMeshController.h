#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/navigation/NavMeshSurface.h"
#include "game/core/utils/SimpleCallback.h"

namespace Veltrane {

// The surfaces that make up the walkable mesh of the loaded world, rebuilt
// one after another on request. A request made while a rebuild runs is kept:
// when the running rebuild ends, one more pass runs over every surface and
// then every kept callback, so each caller hears of a mesh that holds its
// change.
class NavMeshController {
public:
    NavMeshController() = delete;

    static void AddNavMeshSurface(engine::NavMeshSurface* surface);
    static void RemoveNavMeshSurface(engine::NavMeshSurface* surface);
    static void CalculateNavMesh(SimpleCallback callback = {});
    // At once when the mesh is built, else once after the next finished rebuild.
    static void InvokeOrSubscribe(SimpleCallback callback);
    // World unload: stops a running rebuild and forgets surfaces and waiters.
    static void Reset();

    static bool IsNavMeshCalculated() { return isNavMeshCalculated; }
    static bool IsRecalculating() { return navMeshRecalculating; }
    static const std::vector<engine::Ref<engine::NavMeshSurface>>& Surfaces() { return navMeshSurfaces; }

private:
    static engine::Routine Recalculate();

    static std::vector<engine::Ref<engine::NavMeshSurface>> navMeshSurfaces;
    static bool isNavMeshCalculated;
    static bool navMeshRecalculating;
    static bool rebuildRequested;
    static std::vector<SimpleCallback> pendingCallbacks;
    static SimpleCallback NavMeshRecalculated;
    static engine::RoutineHandle updateCoroutine;
};

}  // namespace Veltrane
