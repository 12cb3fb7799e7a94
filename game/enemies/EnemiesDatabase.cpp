/*
 * Builds one enemy pool for each listed type that has a prefab and answers lookups by type. Init
 * must run before GetEnemyBehavior can find a pool, since it fills the map; GetEnemyData reads the
 * list itself and does not need it.
 */
#include "game/enemies/EnemiesDatabase.h"

#include "engine/platform/Log.h"
#include "game/core/pools/PoolSettings.h"
#include "game/enemies/BaseEnemyBehavior.h"

namespace Veltrane {

void EnemiesDatabase::Init() {
    enemyPools.clear();
    for (const EnemyData& entry : enemies) {
        if (!entry.prefab) continue;
        // Assigning by key means that a type listed twice keeps the pool of its later entry, while
        // GetEnemyData returns the earlier one.
        enemyPools[entry.enemyType] =
            std::make_shared<EnemyPool>(PoolSettings(entry.prefab.get(), kPoolSize, true, nullptr));
    }
    isInitialised = true;
}

EnemiesDatabase::EnemyPool* EnemiesDatabase::PoolOf(EnemyType type) const {
    auto found = enemyPools.find(type);
    return found != enemyPools.end() ? found->second.get() : nullptr;
}

BaseEnemyBehavior* EnemiesDatabase::GetEnemyBehavior(EnemyType type) {
    EnemyPool* pool = PoolOf(type);
    return pool != nullptr ? pool->GetPooledComponent(true) : nullptr;
}

const EnemyData* EnemiesDatabase::GetEnemyData(EnemyType type) const {
    for (const EnemyData& entry : enemies)
        if (entry.enemyType == type) return &entry;
    // The text is kept as the game has always logged it.
    engine::Log::Error("[Enemies Database] Enemy of type " + ToString(type) + " + is not found!");
    return enemies.empty() ? nullptr : &enemies.front();
}

}  // namespace Veltrane
