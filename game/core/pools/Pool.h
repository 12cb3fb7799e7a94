#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/core/pools/PooledObjectSettings.h"

namespace Veltrane {

class PoolSettings;

// A named set of inactive copies of one template (`Single`) or of several
// templates picked by weight (`Multi`). A copy is in use exactly while it is
// active: callers give it back by deactivating it. Nothing is made before the
// first request (or Initialize); then the pool holds `size` copies and grows
// one copy at a time when allowed.
class Pool {
public:
    enum class PoolType { Single = 0, Multi = 1 };

    // One template of a `Multi` pool; the weight is a percentage.
    struct MultiPoolPrefab {
        engine::Ref<engine::ObjectTemplate> prefab;
        int weight = 0;
        bool isWeightLocked = false;
    };

    explicit Pool(const PoolSettings& settings);
    virtual ~Pool() = default;
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;

    const std::string& Name() const { return name; }
    PoolType Type() const { return type; }
    engine::ObjectTemplate* SinglePoolPrefab() const { return singlePoolPrefab.get(); }
    int MultiPoolPrefabsAmount() const { return static_cast<int>(multiPoolPrefabsList.size()); }
    const std::vector<MultiPoolPrefab>& MultiPoolPrefabsList() const { return multiPoolPrefabsList; }
    int Size() const { return size; }
    bool AutoSizeIncrement() const { return autoSizeIncrement; }
    engine::Transform* ObjectsContainer() const { return objectsContainer.get(); }

    // A destroyed copy reads as empty here until a request replaces it.
    const std::vector<engine::Ref<engine::GameObject>>& PooledObjects() const { return pooledObjects; }
    const std::vector<std::vector<engine::Ref<engine::GameObject>>>& MultiPooledObjects() const {
        return multiPooledObjects;
    }

    // Makes the initial copies (once).
    void Initialize();

    // Free means inactive itself.
    engine::GameObject* GetPooledObject(bool activateObject = true);
    engine::GameObject* GetPooledObject(engine::Vector3 position, bool activateObject = true);
    // Free means inactive in the hierarchy.
    engine::GameObject* GetHierarchyPooledObject(bool activateObject = true);
    engine::GameObject* GetHierarchyPooledObject(engine::Vector3 position, bool activateObject = true);
    // A `Multi` pool picks the template by weight. Nothing when every copy is
    // in use and the pool may not grow.
    engine::GameObject* GetPooledObject(const PooledObjectSettings& settings);
    engine::GameObject* GetMultiPooledObjectByIndex(int index, const PooledObjectSettings& settings);
    MultiPoolPrefab MultiPoolPrefabByIndex(int index) const;

    // Adds copies until the pool (each template's list) holds `count`.
    void CreatePoolObjects(int count);
    // Deactivates every copy; with resetParrent first moves each back under
    // the pool's container (or the shared one).
    void ReturnToPoolEverything(bool resetParrent = false);
    // Destroys every copy; the pool stays initialised, so later requests make
    // copies one at a time.
    void Clear();

    void RecalculateWeights();
    bool IsAllPrefabsAssigned() const;
    void DeleteAllNullRefsInSpawnedObjects();

    // Locked weights stay; 100 minus their sum is shared by the unlocked
    // entries in order, the first (remainder) of them getting one more.
    static void RecalculateWeights(std::vector<MultiPoolPrefab>& prefabs);

    // True when no manager knew a pool of this name when this one was made.
    bool isRuntimeCreated = true;
    bool inited = false;

protected:
    // One request of a batch: like GetPooledObject, but a copy already handed
    // out in the batch does not count as free, so a batch that leaves its
    // copies inactive still gets distinct ones.
    engine::GameObject* GetPooledObjectExcept(const PooledObjectSettings& settings,
                                              const std::vector<const engine::GameObject*>& taken);

    virtual void InitGenericSingleObject(engine::GameObject* /*copy*/) {}
    virtual void InitGenericMultiObject(int /*prefabIndex*/, engine::GameObject* /*copy*/) {}
    virtual void OnPoolCleared() {}
    // A destroyed copy is about to be replaced in its slot.
    virtual void OnDestroyedObjectFound(const std::string& /*oldName*/) {}

private:
    friend class PoolSettings;

    // One list of copies with the names they were given, so that a copy that
    // is gone can still be named in the log.
    using ObjectList = std::vector<engine::Ref<engine::GameObject>>;
    using NameList = std::vector<std::string>;

    static constexpr int kPickByWeight = -1;

    using TakenList = std::vector<const engine::GameObject*>;

    engine::GameObject* GetSingle(const PooledObjectSettings& settings, const TakenList& taken);
    engine::GameObject* GetMulti(int prefabIndex, const PooledObjectSettings& settings, const TakenList& taken);
    // The walk shared by both kinds: replaces destroyed copies in place, sets
    // up the first free one not yet taken, else grows when allowed.
    engine::GameObject* TakeFreeCopy(ObjectList& objects, NameList& names, int prefabIndex,
                                     const PooledObjectSettings& settings, const TakenList& taken);
    engine::GameObject* MakeCopy(int prefabIndex, const char* suffix);
    engine::GameObject* AppendCopy(ObjectList& objects, NameList& names, int prefabIndex, const char* suffix);
    engine::ObjectTemplate* TemplateAt(int prefabIndex) const;
    void ReportCopy(int prefabIndex, engine::GameObject* copy);
    int PickPrefabIndex() const;
    void InitializeSingle();
    void InitializeMulti();
    void EnsureMultiLists();
    std::string MissingMultiPrefabError() const;
    template <class F>
    void ForEachList(F&& visit);

    std::string name;
    PoolType type = PoolType::Single;
    engine::Ref<engine::ObjectTemplate> singlePoolPrefab;
    std::vector<MultiPoolPrefab> multiPoolPrefabsList;
    int size = 10;
    bool autoSizeIncrement = true;
    engine::Ref<engine::Transform> objectsContainer;

    ObjectList pooledObjects;
    NameList pooledNames;
    std::vector<ObjectList> multiPooledObjects;
    std::vector<NameList> multiPooledNames;
};

}  // namespace Veltrane
