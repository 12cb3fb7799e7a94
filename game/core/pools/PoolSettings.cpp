/*
 * Gathers the values a pool is built from, by constructor or by chained setters that each replace
 * one field of the same object. Values are stored as given, and fields are independent: changing
 * one does not adjust another.
 */
#include "game/core/pools/PoolSettings.h"

#include <utility>

namespace Veltrane {

// The name is not touched by Reset; here it is simply still empty.
PoolSettings::PoolSettings() { Reset(); }

PoolSettings::PoolSettings(std::string name, engine::ObjectTemplate* singlePoolPrefab, int size, bool autoSizeIncrement,
                           engine::Transform* objectsContainer)
    : name(std::move(name)),
      type(Pool::PoolType::Single),
      singlePoolPrefab(singlePoolPrefab),
      size(size),
      autoSizeIncrement(autoSizeIncrement),
      objectsContainer(objectsContainer) {}

// Delegates to the named constructor; a null template gives an empty name instead of being
// dereferenced.
PoolSettings::PoolSettings(engine::ObjectTemplate* singlePoolPrefab, int size, bool autoSizeIncrement,
                           engine::Transform* objectsContainer)
    : PoolSettings(singlePoolPrefab != nullptr ? singlePoolPrefab->name() : std::string(), singlePoolPrefab, size,
                   autoSizeIncrement, objectsContainer) {}

PoolSettings::PoolSettings(std::string name, std::vector<Pool::MultiPoolPrefab> multiPoolPrefabsList, int size,
                           bool autoSizeIncrement, engine::Transform* objectsContainer)
    : name(std::move(name)),
      type(Pool::PoolType::Multi),
      multiPoolPrefabsList(std::move(multiPoolPrefabsList)),
      size(size),
      autoSizeIncrement(autoSizeIncrement),
      objectsContainer(objectsContainer) {}

// Copies the configuration only. The prefab list is held by value, so later edits to these
// settings leave the pool's own list alone.
PoolSettings::PoolSettings(const Pool& pool)
    : name(pool.name),
      type(pool.type),
      singlePoolPrefab(pool.singlePoolPrefab),
      multiPoolPrefabsList(pool.multiPoolPrefabsList),
      size(pool.size),
      autoSizeIncrement(pool.autoSizeIncrement),
      objectsContainer(pool.objectsContainer) {}

PoolSettings& PoolSettings::SetName(std::string value) {
    name = std::move(value);
    return *this;
}

// Switching type keeps both the single template and the list, so either can be set before or after
// this call.
PoolSettings& PoolSettings::SetType(Pool::PoolType value) {
    type = value;
    return *this;
}

PoolSettings& PoolSettings::SetSinglePrefab(engine::ObjectTemplate* value) {
    singlePoolPrefab = value;
    return *this;
}

PoolSettings& PoolSettings::SetMultiPrefabsList(std::vector<Pool::MultiPoolPrefab> value) {
    multiPoolPrefabsList = std::move(value);
    return *this;
}

PoolSettings& PoolSettings::SetSize(int value) {
    size = value;
    return *this;
}

PoolSettings& PoolSettings::SetAutoSizeIncrement(bool value) {
    autoSizeIncrement = value;
    return *this;
}

PoolSettings& PoolSettings::SetObjectsContainer(engine::Transform* value) {
    objectsContainer = value;
    return *this;
}

// Keeps the name, so a reused settings object still carries the old one until SetName is called.
PoolSettings& PoolSettings::Reset() {
    type = Pool::PoolType::Single;
    singlePoolPrefab.reset();
    multiPoolPrefabsList.clear();
    size = 10;
    autoSizeIncrement = true;
    objectsContainer.reset();
    return *this;
}

// Works on the list held now, so call it after SetMultiPrefabsList, which replaces the entries
// together with their weights.
PoolSettings& PoolSettings::RecalculateWeights() {
    Pool::RecalculateWeights(multiPoolPrefabsList);
    return *this;
}

}  // namespace Veltrane
