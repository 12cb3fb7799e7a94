#pragma once

#include <string>
#include <vector>

#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/core/pools/Pool.h"

namespace Veltrane {

// What a pool is made from. The setters return the settings so that calls
// chain.
class PoolSettings {
public:
    PoolSettings();
    // A `Single` pool.
    PoolSettings(std::string name, engine::ObjectTemplate* singlePoolPrefab, int size, bool autoSizeIncrement,
                 engine::Transform* objectsContainer = nullptr);
    // A `Single` pool named after its template.
    PoolSettings(engine::ObjectTemplate* singlePoolPrefab, int size, bool autoSizeIncrement,
                 engine::Transform* objectsContainer = nullptr);
    // A `Multi` pool.
    PoolSettings(std::string name, std::vector<Pool::MultiPoolPrefab> multiPoolPrefabsList, int size,
                 bool autoSizeIncrement, engine::Transform* objectsContainer = nullptr);
    // The settings of an existing pool.
    explicit PoolSettings(const Pool& pool);

    PoolSettings& SetName(std::string value);
    PoolSettings& SetType(Pool::PoolType value);
    PoolSettings& SetSinglePrefab(engine::ObjectTemplate* value);
    PoolSettings& SetMultiPrefabsList(std::vector<Pool::MultiPoolPrefab> value);
    PoolSettings& SetSize(int value);
    PoolSettings& SetAutoSizeIncrement(bool value);
    PoolSettings& SetObjectsContainer(engine::Transform* value);
    // `Single`, no template, no weighted list, size 10, growing, no container.
    PoolSettings& Reset();
    PoolSettings& RecalculateWeights();

    std::string name;
    Pool::PoolType type = Pool::PoolType::Single;
    engine::Ref<engine::ObjectTemplate> singlePoolPrefab;
    std::vector<Pool::MultiPoolPrefab> multiPoolPrefabsList;
    int size = 10;
    bool autoSizeIncrement = true;
    engine::Ref<engine::Transform> objectsContainer;
};

}  // namespace Veltrane
