/*
 * Takes the player into and out of the sub-worlds of one world root. Each passage runs in two
 * halves: the sub-world is switched at once, then the rest waits in a callback for the navigation
 * mesh rebuild. The halves are tied together by `passageTurn`, which tells a callback whether
 * another passage or a death came in between. `Initialise` has to come first, because without a
 * root the callbacks move nobody and raise no event.
 */
#include "game/world/SubworldHandler.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/Log.h"
#include "game/navigation/NavMeshController.h"
#include "game/player/PlayerBehavior.h"
#include "game/world/SubworldBehavior.h"
#include "game/world/WorldBehavior.h"
#include "game/world/WorldController.h"

namespace Veltrane {

namespace {

// Leaves the player in place when there is no player or no point.
void WarpPlayer(const engine::Ref<engine::Transform>& point) {
    PlayerBehavior* player = WorldController::playerBehavior.get();
    if (player != nullptr && point) player->Warp(point.get());
}

}  // namespace

void SubworldHandler::CollectSubworlds(Veltrane::WorldBehavior& root) {
    std::vector<engine::Ref<SubworldBehavior>> found;
    for (engine::GameObject* object : root.gameObject()->scene()->GetRootGameObjects())
        for (SubworldBehavior* subworld : object->GetComponentsInChildren<SubworldBehavior>())
            found.emplace_back(subworld);
    if (found != subworlds) subworlds = std::move(found);
}

void SubworldHandler::Initialise(Veltrane::WorldBehavior& root) {
    worldBehavior = &root;
    // The loop walks a copy, so a change to `subworlds` during these calls cannot invalidate it.
    const std::vector<engine::Ref<SubworldBehavior>> listed = subworlds;
    for (const auto& subworld : listed) {
        if (!subworld) continue;
        subworld->Initialise();
        subworld->linkedWorld = &root;
    }
}

void SubworldHandler::Unload() {
    const std::vector<engine::Ref<SubworldBehavior>> listed = subworlds;
    for (const auto& subworld : listed)
        if (subworld) subworld->Unload();
}

void SubworldHandler::EnterSubworld(const ISubworldEntrance& entrance, SimpleCallback onSubworldLoaded) {
    engine::Ref<SubworldBehavior> subworld = entrance.SubworldBehavior();
    if (!subworld) {
        // Nothing to go into: the passage still ends, so the overlay lifts.
        engine::Log::Error("[SubworldHandler]: the entrance names no sub-world");
        onSubworldLoaded.Invoke();
        return;
    }
    // Stored by value, so a later exit without its own way out can use it even if the entrance has
    // gone.
    lastSubworldEntrance.emplace(entrance);
    subworld->Activate();
    activeSubworld = subworld;

    engine::Ref<engine::Transform> spawnPoint = entrance.SubworldSpawnPoint();
    engine::Ref<Veltrane::WorldBehavior> root = worldBehavior;
    // If this passage takes turn 5 and a death raises the counter to 6, the callback compares 6
    // with 5 and skips the move.
    const unsigned turn = ++passageTurn;
    NavMeshController::CalculateNavMesh([spawnPoint, onSubworldLoaded, subworld, root, turn]() mutable {
        const std::string name = subworld ? subworld->gameObject()->name() : std::string("?");
        if (!root || root->SubworldHandler().passageTurn != turn) {
            // The player died while the mesh was built and stands outside.
            engine::Log::Info("[SubworldHandler]: the way into '" + name + "' ends outside");
            // Runs on this path too, because the caller's overlay waits for it.
            onSubworldLoaded.Invoke();
            return;
        }
        WarpPlayer(spawnPoint);
        onSubworldLoaded.Invoke();
        if (subworld) subworld->OnPlayerEntered();
        engine::Log::Info("[SubworldHandler]: the player is inside '" + name + "'");
        root->SubworldHandler().OnSubworldEnetered.Invoke();
    });
}

void SubworldHandler::LeaveSubworld(const ISubworldEntrance* entrance, SimpleCallback onSubworldUnloaded) {
    // A given entrance wins over the remembered one; with neither, `way` is empty and the error
    // branch ends the passage.
    std::optional<SubworldEntranceData> way =
        entrance != nullptr ? std::optional<SubworldEntranceData>(*entrance) : lastSubworldEntrance;
    engine::Ref<SubworldBehavior> subworld = way ? way->SubworldBehavior() : nullptr;
    if (!subworld) {
        engine::Log::Error("[SubworldHandler]: no sub-world to leave");
        onSubworldUnloaded.Invoke();
        return;
    }
    subworld->Disable();
    // Cleared before the rebuild, so a death meanwhile makes `DisableSubworld` stop early and
    // `OnSubworldLeft` is raised once, by the callback below.
    activeSubworld.reset();

    engine::Ref<engine::Transform> exitPoint = way->ExitSpawnPoint();
    engine::Ref<Veltrane::WorldBehavior> root = worldBehavior;
    const unsigned turn = ++passageTurn;
    NavMeshController::CalculateNavMesh([exitPoint, onSubworldUnloaded, root, turn]() mutable {
        // After a death meanwhile the player already stands at the spawn point.
        if (root && root->SubworldHandler().passageTurn == turn) WarpPlayer(exitPoint);
        onSubworldUnloaded.Invoke();
        if (!root) return;
        // Not tied to the turn: even when the move is skipped, the world still has to take over
        // again.
        root->SubworldHandler().ReturnToWorld();
        engine::Log::Info("[SubworldHandler]: the player is back in '" + root->gameObject()->name() + "'");
        root->SubworldHandler().OnSubworldLeft.Invoke();
    });
}

void SubworldHandler::DisableSubworld() {
    // Counted before the early return, since a player on the way out has no active sub-world but
    // still has a pending move to cancel.
    ++passageTurn;
    if (!activeSubworld) return;
    activeSubworld->Disable();
    activeSubworld.reset();
    ReturnToWorld();
    OnSubworldLeft.Invoke();
}

void SubworldHandler::ReturnToWorld() {
    if (!worldBehavior) return;
    worldBehavior->OnPlayerEntered();
    worldBehavior->OnSubworldLeft();
}

}  // namespace Veltrane
