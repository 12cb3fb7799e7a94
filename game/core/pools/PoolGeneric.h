#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/platform/Log.h"
#include "game/core/pools/Pool.h"
#include "game/core/pools/PoolSettings.h"
#include "game/core/pools/PoolTypeName.h"
#include "game/core/pools/PooledObjectSettings.h"

namespace Veltrane {

// A pool whose copies carry a component T, handed out directly. The T of
// every copy made is kept (one list per template for a `Multi` pool) so that
// callers can visit them all.
template <class T>
class PoolGeneric : public Pool {
public:
    using TCallback = std::function<void(T& component)>;

    explicit PoolGeneric(const PoolSettings& settings) : Pool(settings) {}

    T* GetPooledComponent(bool activateObject = true) { return ComponentOf(GetPooledObject(activateObject)); }
    T* GetPooledComponent(engine::Vector3 position, bool activateObject = true) {
        return ComponentOf(GetPooledObject(position, activateObject));
    }
    T* GetPooledComponent(const PooledObjectSettings& settings) { return ComponentOf(GetPooledObject(settings)); }
    T* GetHierarchyPooledComponent(bool activateObject = true) {
        return ComponentOf(GetHierarchyPooledObject(activateObject));
    }

    // `amount` components: free copies first, then new copies for the rest,
    // whether or not the pool may grow.
    std::vector<T*> GetPooledComponents(int amount, bool activateObject = true) {
        return Collect(amount, PooledObjectSettings(activateObject, false));
    }
    std::vector<T*> GetPooledComponents(int amount, engine::Vector3 position, bool activateObject = true) {
        return Collect(amount, PooledObjectSettings(activateObject, false).SetPosition(position));
    }

    // Every cached component whose copy still exists.
    void ForEach(const TCallback& callback) {
        if (!callback) return;
        for (const engine::Ref<T>& c : AliveComponents(pooledComponents)) callback(*c);
        for (const auto& list : multiPooledComponents)
            for (const engine::Ref<T>& c : AliveComponents(list)) callback(*c);
    }

    const std::vector<engine::Ref<T>>& PooledComponents() const { return pooledComponents; }
    const std::vector<std::vector<engine::Ref<T>>>& MultiPooledComponents() const { return multiPooledComponents; }

protected:
    void InitGenericSingleObject(engine::GameObject* copy) override {
        if (T* component = Require(copy)) pooledComponents.emplace_back(component);
    }
    void InitGenericMultiObject(int prefabIndex, engine::GameObject* copy) override {
        if (prefabIndex < 0) return;
        if (multiPooledComponents.size() <= static_cast<size_t>(prefabIndex))
            multiPooledComponents.resize(static_cast<size_t>(prefabIndex) + 1);
        if (T* component = Require(copy))
            multiPooledComponents[static_cast<size_t>(prefabIndex)].emplace_back(component);
    }
    void OnPoolCleared() override {
        pooledComponents.clear();
        multiPooledComponents.clear();
    }
    void OnDestroyedObjectFound(const std::string& oldName) override {
        engine::Log::Warning("Destroyed pool object located: " + oldName);
    }

private:
    T* ComponentOf(engine::GameObject* copy) const { return copy != nullptr ? copy->GetComponent<T>() : nullptr; }

    T* Require(engine::GameObject* copy) const {
        T* component = ComponentOf(copy);
        if (component == nullptr)
            engine::Log::Error("There's no attached component of type: " + PoolTypeName::Of<T>() +
                               " on prefab at pool called: " + Name());
        return component;
    }

    // Copies left inactive stay free, so the batch remembers what it handed
    // out: each component it returns is on a copy of its own.
    std::vector<T*> Collect(int amount, const PooledObjectSettings& settings) {
        std::vector<T*> result;
        std::vector<const engine::GameObject*> taken;
        for (int i = 0; i < amount; ++i) {
            engine::GameObject* copy = GetPooledObjectExcept(settings, taken);
            if (copy == nullptr) {
                // Every copy is in use and the pool may not grow: the caller
                // asked for this many, so make the rest anyway.
                CreatePoolObjects(static_cast<int>(CopyCount()) + 1);
                copy = GetPooledObjectExcept(settings, taken);
            }
            if (copy == nullptr) continue;
            taken.push_back(copy);
            if (T* component = ComponentOf(copy)) result.push_back(component);
        }
        return result;
    }

    size_t CopyCount() const {
        if (Type() == PoolType::Single) return PooledObjects().size();
        size_t most = 0;
        for (const auto& list : MultiPooledObjects()) most = std::max(most, list.size());
        return most;
    }

    static std::vector<engine::Ref<T>> AliveComponents(const std::vector<engine::Ref<T>>& list) {
        std::vector<engine::Ref<T>> alive;
        for (const engine::Ref<T>& c : list)
            if (c) alive.push_back(c);
        return alive;
    }

    std::vector<engine::Ref<T>> pooledComponents;
    std::vector<std::vector<engine::Ref<T>>> multiPooledComponents;
};

}  // namespace Veltrane
