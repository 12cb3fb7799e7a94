#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/text/Format.h"
#include "game/core/pools/Pool.h"
#include "game/core/pools/PoolGeneric.h"
#include "game/core/pools/PoolSettings.h"
#include "game/core/pools/PoolTypeName.h"

namespace Veltrane {

// The scene's registry of named pools. It owns the pools listed on it and
// those added at run time. The copy counter that makes copy names unique is
// process-wide, so copies can be made before (or without) a woken manager.
class PoolManager : public engine::Component {
public:
    using PoolPtr = std::shared_ptr<Pool>;

    // Set on the component before it wakes (editor-listed pools); run-time
    // pools are appended.
    std::vector<PoolPtr> poolsList;
    std::map<std::string, PoolPtr, std::less<>> poolsDictionary;

    static engine::Ref<PoolManager> instance;

    // Registers, initialises and returns a new pool; a taken name logs an
    // error and returns the registered pool.
    static PoolPtr AddPool(const PoolSettings& settings);
    static PoolPtr AddPool(const PoolPtr& pool);
    template <class T>
    static std::shared_ptr<PoolGeneric<T>> AddPool(const PoolSettings& settings);

    static PoolPtr GetPoolByName(std::string_view name);
    template <class T>
    static std::shared_ptr<PoolGeneric<T>> GetPoolByName(std::string_view name);
    static bool PoolExists(std::string_view name);
    // Clears the pool and drops it from the registry.
    static void DestroyPool(const PoolPtr& pool);

    // Makes one copy under the parent and counts it.
    static engine::GameObject* SpawnObject(const engine::ObjectTemplate* prefab, engine::Transform* parent);
    static void RemoveAllNullObjects();
    // Every copy of every listed pool back under its container, inactive.
    static void Unload();
    // Forgets everything, as a new process would start (the reset registry).
    static void Reset();

    // The shared container for pools without one; nothing sets it.
    static engine::Transform* ObjectsContainerTransform() { return objectsContainerTransform.get(); }
    // Copies made in this process.
    static int SpawnedObjectsAmount() { return spawnedObjectAmount; }

protected:
    void OnWake() override;
    void OnDestroy() override;

private:
    // Publishes a live manager (the given one, else one found in the loaded
    // scenes) when none is; false when there is none.
    static bool InitSingletone(PoolManager* candidate = nullptr);
    void Publish();
    PoolPtr Register(const PoolPtr& pool);
    static PoolPtr Registered(std::string_view name);

    static int spawnedObjectAmount;
    static engine::Ref<engine::Transform> objectsContainerTransform;
};

template <class T>
std::shared_ptr<PoolGeneric<T>> PoolManager::AddPool(const PoolSettings& settings) {
    InitSingletone();
    if (PoolPtr existing = Registered(settings.name)) {
        engine::Log::Error("[Pool manager] Adding a new pool failed. Name \"" + settings.name + "\" already exists.");
        return std::dynamic_pointer_cast<PoolGeneric<T>>(existing);
    }
    auto pool = std::make_shared<PoolGeneric<T>>(settings);
    AddPool(pool);
    return pool;
}

template <class T>
std::shared_ptr<PoolGeneric<T>> PoolManager::GetPoolByName(std::string_view name) {
    InitSingletone();
    PoolPtr pool = Registered(name);
    if (!pool) {
        engine::Log::Error("[PoolManager] Not found generic pool with name: '" + std::string(name) + "'");
        return nullptr;
    }
    auto typed = std::dynamic_pointer_cast<PoolGeneric<T>>(pool);
    if (!typed)
        engine::Log::Error(engine::Format("[PoolManager] Could not convert pool with name {0} to {1}",
                                          std::string(name), "PoolGeneric<" + PoolTypeName::Of<T>() + ">"));
    return typed;
}

}  // namespace Veltrane
