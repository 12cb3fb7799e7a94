#pragma once

#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "game/core/utils/SimpleCallback.h"
#include "game/world/SubworldEntranceData.h"

namespace Veltrane {

class SubworldBehavior;
class WorldBehavior;

// The sub-worlds of a world root (a tent, a cave) and the passages between
// them and the world: entering activates a sub-world and rebuilds the mesh
// before the player is placed inside; leaving does the reverse. The overlay
// over a passage belongs to the entrance or exit that started it.
class SubworldHandler {
public:
    // How long the overlay takes to cover the screen, and to uncover it.
    static constexpr float kOverlayDuration = 0.3f;

    // Prepared when the scene is built (CollectSubworlds).
    std::vector<engine::Ref<SubworldBehavior>> subworlds;

    // Raised once the player stands inside a sub-world, and once it stands
    // outside again.
    SimpleCallback OnSubworldEnetered;
    SimpleCallback OnSubworldLeft;

    SubworldBehavior* ActiveSubworld() const { return activeSubworld.get(); }
    bool IsSubworldActive() const { return static_cast<bool>(activeSubworld); }
    Veltrane::WorldBehavior* WorldBehavior() const { return worldBehavior.get(); }
    // The entrance last used, as it answered then; none before the first.
    const ISubworldEntrance* LastSubworldEntrance() const {
        return lastSubworldEntrance ? &*lastSubworldEntrance : nullptr;
    }

    // What the scene editor does when the world scene is saved: every active
    // sub-world in the root's scene, in hierarchy order.
    void CollectSubworlds(Veltrane::WorldBehavior& root);

    // The root's initialisation: each sub-world initialises and learns its
    // parent.
    void Initialise(Veltrane::WorldBehavior& root);
    void Unload();

    // The screen is covered: the entrance's sub-world becomes active, the
    // mesh is rebuilt, the player is placed inside, then `onSubworldLoaded`.
    void EnterSubworld(const ISubworldEntrance& entrance, SimpleCallback onSubworldLoaded);
    // The way back out through `entrance`, or through the one last used when
    // none is given; `onSubworldUnloaded` runs once the player stands outside.
    void LeaveSubworld(const ISubworldEntrance* entrance, SimpleCallback onSubworldUnloaded);
    // Out at once, with no overlay and no move (the player's death). A
    // passage whose rebuild is still running then only ends (its callback
    // runs): the player stays where the respawn put it.
    void DisableSubworld();

private:
    // The parent's side of coming back: its music, preset and bend.
    void ReturnToWorld();

    engine::Ref<Veltrane::WorldBehavior> worldBehavior;
    std::optional<SubworldEntranceData> lastSubworldEntrance;
    engine::Ref<SubworldBehavior> activeSubworld;
    // Counts passages and deaths; a rebuild's callback that finds a later
    // one has happened does not move the player.
    unsigned passageTurn = 0;
};

}  // namespace Veltrane
