/*
 * Collects the Mission of each direct child, skipping children without one; a repeated call
 * rebuilds the list instead of adding to it.
 */
#include "game/missions/MissionsHolder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Veltrane {

void MissionsHolder::Initialise() {
    missions.clear();
    engine::Transform* root = transform();
    for (int i = 0; i < root->childCount(); ++i)
        if (Mission* mission = root->GetChild(i)->gameObject()->GetComponent<Mission>()) missions.emplace_back(mission);
}

}  // namespace Veltrane
