#pragma once

#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "game/enemies/EnemyType.h"

namespace Veltrane {

// One kind of enemy as the database lists it: its type and the template its
// pool copies.
struct EnemyData {
    EnemyType enemyType = EnemyType::Skeleton;
    engine::Ref<engine::ObjectTemplate> prefab;

    EnemyType EnemyTypeValue() const { return enemyType; }
    engine::ObjectTemplate* Prefab() const { return prefab.get(); }
};

}  // namespace Veltrane
