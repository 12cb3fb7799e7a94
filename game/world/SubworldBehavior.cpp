/*
 * Adds exits, a navigation surface and activation callbacks to the base world steps. Initialise
 * and Unload run once for the world's life steps, while Activate and Disable form the pair that
 * adds and removes the surface around a visit.
 */
#include "game/world/SubworldBehavior.h"

#include "engine/core/GameObject.h"
#include "game/environment/EnvironmentController.h"
#include "game/navigation/NavMeshController.h"
#include "game/world/SubworldExit.h"

namespace Veltrane {

void SubworldBehavior::OnWake() { navMeshSurface = GetComponent<engine::NavMeshSurface>(); }

void SubworldBehavior::CollectExits() {
    std::vector<engine::Ref<SubworldExit>> found;
    for (SubworldExit* exit : gameObject()->GetComponentsInChildren<SubworldExit>()) found.emplace_back(exit);
    if (found != exits) exits = std::move(found);
}

void SubworldBehavior::Initialise() {
    BaseWorldBehavior::Initialise();
    // Exits are initialised from a copy, so a change to the list meanwhile does not break the
    // loop.
    const std::vector<engine::Ref<SubworldExit>> listed = exits;
    for (const auto& exit : listed)
        if (exit) exit->Initialise(*this);
}

void SubworldBehavior::Unload() {
    BaseWorldBehavior::Unload();
    // The tasks go last, so elements told of the unload still find them registered.
    if (taskHandler) taskHandler->Unload();
}

void SubworldBehavior::Activate() {
    NavMeshController::AddNavMeshSurface(navMeshSurface.get());
    if (curveOverride) curveOverride->Apply();
    EnvironmentController::SetPreset(environmentPresetType);
    SubworldActivated.Invoke();
}

void SubworldBehavior::Disable() {
    NavMeshController::RemoveNavMeshSurface(navMeshSurface.get());
    SubworldDisabled.Invoke();
}

}  // namespace Veltrane
