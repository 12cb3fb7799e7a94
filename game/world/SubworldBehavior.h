#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/navigation/NavMeshSurface.h"
#include "game/core/utils/SimpleCallback.h"
#include "game/world/BaseWorldBehavior.h"

namespace Veltrane {

class SubworldExit;

// An interior of a world (a tent, a cave) in the same scene, usually out of
// sight: a world root of its own for its elements, music, preset and bend,
// with its own walkable surface that joins the mesh only while the player is
// inside.
class SubworldBehavior : public BaseWorldBehavior {
public:
    // Prepared when the scene is built (CollectExits).
    std::vector<engine::Ref<SubworldExit>> exits;

    SimpleCallback SubworldActivated;
    SimpleCallback SubworldDisabled;

    const std::vector<engine::Ref<SubworldExit>>& Exits() const { return exits; }
    engine::NavMeshSurface* NavMeshSurface() const { return navMeshSurface.get(); }

    // What the scene editor does when the scene is saved: the exits among
    // this sub-world's children, in hierarchy order.
    void CollectExits();

    // The base initialisation, then every exit learns its sub-world.
    void Initialise() override;
    // The base unload, then the workers' tasks.
    void Unload() override;

    // The player comes in: the surface joins the mesh, the bend and the
    // preset are this sub-world's.
    void Activate();
    // The player has gone: the surface leaves the mesh.
    void Disable();

protected:
    void OnWake() override;

private:
    engine::Ref<engine::NavMeshSurface> navMeshSurface;
};

}  // namespace Veltrane
