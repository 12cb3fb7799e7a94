/*
 * Serves pools by name through static calls that share one published manager. A waking manager, or
 * one looked up on demand, rebuilds its dictionary from the pools listed on it; later additions
 * pass through Register, which fills the list and the dictionary together. Adding or fetching by
 * name tries to publish a manager first, while PoolExists, DestroyPool and the bulk sweeps work
 * only with one already published.
 */
#include "game/core/pools/PoolManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/ResetRegistry.h"

namespace Veltrane {

engine::Ref<PoolManager> PoolManager::instance;
int PoolManager::spawnedObjectAmount = 0;
engine::Ref<engine::Transform> PoolManager::objectsContainerTransform;

void PoolManager::Reset() {
    instance.reset();
    spawnedObjectAmount = 0;
    objectsContainerTransform.reset();
}

namespace {

const engine::ResetHook kResetHook{"PoolManager", &PoolManager::Reset};

}  // namespace

void PoolManager::OnWake() { InitSingletone(this); }

void PoolManager::OnDestroy() {
    // A manager that was not the published one must leave the live reference alone when it goes.
    if (instance.get() == this) instance.reset();
}

bool PoolManager::InitSingletone(PoolManager* candidate) {
    // The first manager wins: one that wakes later returns here and its listed pools are not
    // registered.
    if (instance) return true;
    PoolManager* manager = candidate;
    if (manager == nullptr)
        if (engine::Engine* running = engine::Engine::TryCurrent())
            manager = running->FindObjectOfType<PoolManager>(true);
    if (manager == nullptr) {
        engine::Log::Error("[PoolManager]: Please, add PoolManager behaviour at scene.");
        return false;
    }
    manager->Publish();
    return true;
}

void PoolManager::Publish() {
    instance = this;
    poolsDictionary.clear();
    std::vector<PoolPtr> listed;
    // Swapping empties poolsList so that Register can append to it during the loop. Null and
    // duplicate entries drop out: a list of A, null and a second pool named A ends as just A.
    listed.swap(poolsList);
    for (const PoolPtr& pool : listed) {
        if (!pool) continue;
        if (poolsDictionary.contains(pool->Name())) {
            engine::Log::Error("[Pool manager] Adding a new pool failed. Name \"" + pool->Name() +
                               "\" already exists.");
            continue;
        }
        // Marked before Register, because that call runs Initialize.
        pool->isRuntimeCreated = false;
        Register(pool);
    }
}

// The caller must have checked that the name is free: emplace would keep the old entry while
// push_back still appended the new pool.
PoolManager::PoolPtr PoolManager::Register(const PoolPtr& pool) {
    poolsDictionary.emplace(pool->Name(), pool);
    poolsList.push_back(pool);
    pool->Initialize();
    return pool;
}

PoolManager::PoolPtr PoolManager::Registered(std::string_view name) {
    if (!instance) return nullptr;
    auto it = instance->poolsDictionary.find(name);
    return it != instance->poolsDictionary.end() ? it->second : nullptr;
}

PoolManager::PoolPtr PoolManager::AddPool(const PoolSettings& settings) {
    InitSingletone();
    // Checked before the pool is built, so a taken name constructs nothing.
    if (PoolPtr existing = Registered(settings.name)) {
        engine::Log::Error("[Pool manager] Adding a new pool failed. Name \"" + settings.name + "\" already exists.");
        return existing;
    }
    return AddPool(std::make_shared<Pool>(settings));
}

PoolManager::PoolPtr PoolManager::AddPool(const PoolPtr& pool) {
    if (!pool) return nullptr;
    InitSingletone();
    if (PoolPtr existing = Registered(pool->Name())) {
        // Adding the same pool twice is no error; it comes back without a second Initialize.
        if (existing != pool)
            engine::Log::Error("[Pool manager] Adding a new pool failed. Name \"" + pool->Name() +
                               "\" already exists.");
        return existing;
    }
    // Without a manager the pool still works; it is only not findable by name.
    if (!instance) {
        pool->Initialize();
        return pool;
    }
    return instance->Register(pool);
}

PoolManager::PoolPtr PoolManager::GetPoolByName(std::string_view name) {
    InitSingletone();
    PoolPtr pool = Registered(name);
    if (!pool) engine::Log::Error("[PoolManager] Not found pool with name: '" + std::string(name) + "'");
    return pool;
}

bool PoolManager::PoolExists(std::string_view name) { return Registered(name) != nullptr; }

void PoolManager::DestroyPool(const PoolPtr& pool) {
    if (!pool) return;
    pool->Clear();
    if (!instance) return;
    auto& dictionary = instance->poolsDictionary;
    // The pointer is compared as well as the name, since a pool refused for a taken name shares it
    // with the registered one, which must stay.
    if (auto it = dictionary.find(pool->Name()); it != dictionary.end() && it->second == pool) dictionary.erase(it);
    std::erase(instance->poolsList, pool);
}

engine::GameObject* PoolManager::SpawnObject(const engine::ObjectTemplate* prefab, engine::Transform* parent) {
    if (prefab == nullptr) return nullptr;
    engine::GameObject* copy = prefab->Instantiate(parent);
    // A null prefab has returned by now, so it does not advance the counter.
    ++spawnedObjectAmount;
    return copy;
}

void PoolManager::RemoveAllNullObjects() {
    if (!instance) return;
    for (const PoolPtr& pool : instance->poolsList) pool->DeleteAllNullRefsInSpawnedObjects();
}

void PoolManager::Unload() {
    if (!instance) return;
    for (const PoolPtr& pool : instance->poolsList) pool->ReturnToPoolEverything(true);
}

}  // namespace Veltrane
