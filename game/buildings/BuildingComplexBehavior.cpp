/*
 * Ties a building's unlock chain to the ground beneath it and adjusts its navigation obstacles
 * while it rises. OnWake collects the obstacles that Purchase later switches to stationary carving
 * and, after a short delay, back.
 */
#include "game/buildings/BuildingComplexBehavior.h"

#include "engine/navigation/NavMeshObstacle.h"
#include "game/core/tween/Tween.h"

namespace Veltrane {

void BuildingComplexBehavior::OnWake() {
    AbstractComplexBehavior::OnWake();
    obstacles.clear();
    for (engine::NavMeshObstacle* obstacle : gameObject()->GetComponentsInChildren<engine::NavMeshObstacle>(true))
        obstacles.emplace_back(obstacle);
}

void BuildingComplexBehavior::Purchase() {
    AbstractComplexBehavior::Purchase();
    for (const engine::Ref<engine::NavMeshObstacle>& obstacle : obstacles)
        if (obstacle) obstacle->carveOnlyStationary = true;
    // The callback owns its own list of references and tests each one, so it does not need this
    // component to outlive the delay.
    std::vector<engine::Ref<engine::NavMeshObstacle>> carving = obstacles;
    Tween::DelayedCall(kStationaryCarvingTime, [carving] {
        for (const engine::Ref<engine::NavMeshObstacle>& obstacle : carving)
            if (obstacle) obstacle->carveOnlyStationary = false;
    });
}

void BuildingComplexBehavior::OnGroundOpen(bool /*immediately*/) {
    // Activated before Init, because hiding the ground left the object inactive.
    gameObject()->SetActive(true);
    Init();
}

void BuildingComplexBehavior::OnGroundHidden(bool /*immediately*/) { gameObject()->SetActive(false); }

}  // namespace Veltrane
