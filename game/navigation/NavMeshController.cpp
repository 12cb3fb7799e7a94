/*
 * Rebuilds the registered surfaces in turn inside a coroutine and tells callers when the mesh is
 * ready. CalculateNavMesh queues its callback, then either starts that coroutine or asks the
 * running one for another pass. Callers of InvokeOrSubscribe wait on a separate one-time callback,
 * which runs after the queued ones. The state is static, so it outlives a world until Reset clears
 * it.
 */
#include "game/navigation/NavMeshController.h"

#include <algorithm>
#include <memory>

#include "engine/core/ResetRegistry.h"
#include "engine/core/Wait.h"
#include "engine/navigation/NavMeshUpdateOperation.h"
#include "game/core/tween/Tween.h"

namespace Veltrane {

std::vector<engine::Ref<engine::NavMeshSurface>> NavMeshController::navMeshSurfaces;
bool NavMeshController::isNavMeshCalculated = false;
bool NavMeshController::navMeshRecalculating = false;
bool NavMeshController::rebuildRequested = false;
std::vector<SimpleCallback> NavMeshController::pendingCallbacks;
SimpleCallback NavMeshController::NavMeshRecalculated;
engine::RoutineHandle NavMeshController::updateCoroutine;

// Even a null or already listed surface marks the mesh as not built, so InvokeOrSubscribe then
// waits for a finished rebuild.
void NavMeshController::AddNavMeshSurface(engine::NavMeshSurface* surface) {
    if (surface != nullptr &&
        std::find(navMeshSurfaces.begin(), navMeshSurfaces.end(), surface) == navMeshSurfaces.end())
        navMeshSurfaces.emplace_back(surface);
    isNavMeshCalculated = false;
}

void NavMeshController::RemoveNavMeshSurface(engine::NavMeshSurface* surface) {
    std::erase_if(navMeshSurfaces, [surface](const auto& listed) { return listed == surface; });
}

void NavMeshController::CalculateNavMesh(SimpleCallback callback) {
    pendingCallbacks.push_back(std::move(callback));
    if (navMeshRecalculating) {
        rebuildRequested = true;
        return;
    }
    navMeshRecalculating = true;
    updateCoroutine = Tween::InvokeCoroutine(Recalculate());
    // Without a handle the flag must drop, or later requests would only queue and never start a
    // rebuild.
    if (!updateCoroutine) navMeshRecalculating = false;
}

engine::Routine NavMeshController::Recalculate() {
    do {
        rebuildRequested = false;
        // The wait below lets other code add or remove surfaces, so each pass walks its own copy.
        const std::vector<engine::Ref<engine::NavMeshSurface>> surfaces = navMeshSurfaces;
        for (const auto& surface : surfaces) {
            if (!surface) continue;
            std::shared_ptr<engine::NavMeshUpdateOperation> operation = surface->UpdateNavMesh();
            while (operation && !operation->isDone() && surface) co_await engine::Wait::NextFrame();
        }
    } while (rebuildRequested);

    // The state is settled before the callbacks run, so one that calls CalculateNavMesh starts a
    // new rebuild instead of flagging a loop that has ended.
    isNavMeshCalculated = true;
    navMeshRecalculating = false;
    updateCoroutine = {};
    std::vector<SimpleCallback> callbacks;
    // Swapping empties the list first, so a callback queued from inside these calls waits for its
    // own rebuild.
    callbacks.swap(pendingCallbacks);
    for (SimpleCallback& callback : callbacks)
        if (callback.IsSet()) callback.Invoke();
    SimpleCallback waiters = std::move(NavMeshRecalculated);
    NavMeshRecalculated = SimpleCallback{};
    if (waiters.IsSet()) waiters.Invoke();
}

void NavMeshController::InvokeOrSubscribe(SimpleCallback callback) {
    if (isNavMeshCalculated) {
        if (callback.IsSet()) callback.Invoke();
        return;
    }
    NavMeshRecalculated.Add([callback]() mutable { callback.Invoke(); });
}

void NavMeshController::Reset() {
    if (updateCoroutine) Tween::StopCustomCoroutine(updateCoroutine);
    updateCoroutine = {};
    navMeshRecalculating = false;
    rebuildRequested = false;
    pendingCallbacks.clear();
    NavMeshRecalculated = SimpleCallback{};
    isNavMeshCalculated = false;
    navMeshSurfaces.clear();
}

namespace {

const engine::ResetHook kResetHook{"NavMeshController", &NavMeshController::Reset, {&Tween::Reset}};

}  // namespace

}  // namespace Veltrane
