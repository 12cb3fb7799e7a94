#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/Asset.h"
#include "game/core/pools/PoolGeneric.h"
#include "game/enemies/EnemyData.h"
#include "game/enemies/EnemyType.h"

namespace Veltrane {

class BaseEnemyBehavior;

// The enemy kinds with their pools. The game settings initialise it once per
// game scene, which makes one growing pool of five per listed kind.
class EnemiesDatabase : public engine::Asset {
public:
    using engine::Asset::Asset;
    using EnemyPool = PoolGeneric<BaseEnemyBehavior>;

    static constexpr int kPoolSize = 5;

    std::vector<EnemyData> enemies;

    void Init();
    bool IsInitialised() const { return isInitialised; }

    // A pooled, activated enemy of the type, or null when the type has no
    // pool.
    BaseEnemyBehavior* GetEnemyBehavior(EnemyType type);
    // The entry of the type; an unlisted type is logged and gets the first
    // entry (null when the list is empty).
    const EnemyData* GetEnemyData(EnemyType type) const;
    EnemyPool* PoolOf(EnemyType type) const;

private:
    std::map<EnemyType, std::shared_ptr<EnemyPool>> enemyPools;
    bool isInitialised = false;
};

}  // namespace Veltrane
