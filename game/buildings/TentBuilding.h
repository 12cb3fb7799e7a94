#pragma once

#include "engine/core/Ref.h"
#include "game/buildings/BuildingBehavior.h"
#include "game/world/SubworldEntrance.h"

namespace Veltrane {

// A tent over the entrance of a sub-world. Built in play, it leaves its
// entrance unarmed, so the player standing in the doorway as the tent goes up
// is not swallowed: only the next contact arms it. A tent that stood already
// when the world loaded lets the player in at once.
class TentBuilding : public BuildingBehavior {
public:
    // Set on the component.
    engine::Ref<SubworldEntrance> entrance;

    void SpawnUnlocked() override;
    void FullyUnlock() override;
};

}  // namespace Veltrane
