/*
 * Hands out copies of templates and makes them when needed. A request initialises the pool on
 * first use, chooses a template's list and walks it: destroyed copies are replaced in place, the
 * first free one is set up and returned, and growth comes last. Nothing records a hand-out; the
 * active state alone tells whether a copy is in use. Each list of copies has a list of names with
 * matching indices, so a change to one must be made to the other. New copies go through MakeCopy
 * and then ReportCopy, where derived pools learn of them.
 */
#include "game/core/pools/Pool.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "game/core/pools/PoolManager.h"
#include "game/core/pools/PoolSettings.h"

namespace Veltrane {

namespace {

// These go between a copy's own name and its number. The growth suffix marks copies added because
// a request found none free; replacements and CreatePoolObjects use the initial one.
constexpr const char* kInitialSuffix = " ";
constexpr const char* kGrowthSuffix = " e";

// Destroyed, or asked to be at the end of this frame: either way it must not
// be handed out again.
bool IsGone(const engine::Ref<engine::GameObject>& copy) { return !copy || copy->IsDestroyRequested(); }

bool IsFree(const engine::GameObject& copy, bool useActiveOnHierarchy) {
    // The two tests differ for a copy that is switched on itself but sits under an inactive
    // parent: it is free for a hierarchy request and in use for an ordinary one.
    return useActiveOnHierarchy ? !copy.activeInHierarchy() : !copy.activeSelf();
}

bool IsTaken(const engine::GameObject& copy, const std::vector<const engine::GameObject*>& taken) {
    return std::find(taken.begin(), taken.end(), &copy) != taken.end();
}

}  // namespace

// Members are built in declaration order, and isRuntimeCreated is declared before name. It must
// therefore read settings.name, since the pool's own name does not exist yet at that point.
Pool::Pool(const PoolSettings& settings)
    : isRuntimeCreated(!PoolManager::PoolExists(settings.name)),
      name(settings.name),
      type(settings.type),
      singlePoolPrefab(settings.singlePoolPrefab),
      multiPoolPrefabsList(settings.multiPoolPrefabsList),
      size(settings.size),
      autoSizeIncrement(settings.autoSizeIncrement),
      objectsContainer(settings.objectsContainer) {}

// ------------------------------------------------------------ initialisation

void Pool::Initialize() {
    if (inited) return;
    // Set before any copy is made, so initialisation is not repeated even when it fails: a single
    // pool without a prefab logs its error once, and later requests just return null. Initialize
    // must not move into the constructor, where the virtual hooks behind ReportCopy would not
    // reach a derived pool.
    inited = true;
    if (type == PoolType::Single)
        InitializeSingle();
    else
        InitializeMulti();
}

void Pool::InitializeSingle() {
    if (!singlePoolPrefab) {
        engine::Log::Error("[PoolManager] There's no attached prefab at pool: \"" + name + "\"");
        return;
    }
    for (int i = 0; i < size; ++i) AppendCopy(pooledObjects, pooledNames, 0, kInitialSuffix);
}

void Pool::InitializeMulti() {
    EnsureMultiLists();
    for (int p = 0; p < MultiPoolPrefabsAmount(); ++p) {
        if (TemplateAt(p) == nullptr) {
            engine::Log::Error(MissingMultiPrefabError());
            // Only this template's list stays empty; the lists after it keep their indices and are
            // still filled.
            continue;
        }
        for (int i = 0; i < size; ++i) AppendCopy(multiPooledObjects[p], multiPooledNames[p], p, kInitialSuffix);
    }
}

// Makes sure there is a list for each template index before anything indexes by it. It only adds
// lists, so copies already held are kept.
void Pool::EnsureMultiLists() {
    const size_t count = multiPoolPrefabsList.size();
    if (multiPooledObjects.size() < count) multiPooledObjects.resize(count);
    if (multiPooledNames.size() < count) multiPooledNames.resize(count);
}

std::string Pool::MissingMultiPrefabError() const {
    return "[PoolManager] There's not attached prefab at pool: \"" + name + "\"";
}

// ------------------------------------------------------------------ requests

engine::GameObject* Pool::GetPooledObject(bool activateObject) {
    return GetPooledObject(PooledObjectSettings(activateObject, false));
}

engine::GameObject* Pool::GetPooledObject(engine::Vector3 position, bool activateObject) {
    return GetPooledObject(PooledObjectSettings(activateObject, false).SetPosition(position));
}

engine::GameObject* Pool::GetHierarchyPooledObject(bool activateObject) {
    return GetPooledObject(PooledObjectSettings(activateObject, true));
}

engine::GameObject* Pool::GetHierarchyPooledObject(engine::Vector3 position, bool activateObject) {
    return GetPooledObject(PooledObjectSettings(activateObject, true).SetPosition(position));
}

engine::GameObject* Pool::GetPooledObject(const PooledObjectSettings& settings) {
    return GetPooledObjectExcept(settings, {});
}

engine::GameObject* Pool::GetPooledObjectExcept(const PooledObjectSettings& settings, const TakenList& taken) {
    return type == PoolType::Single ? GetSingle(settings, taken) : GetMulti(kPickByWeight, settings, taken);
}

engine::GameObject* Pool::GetMultiPooledObjectByIndex(int index, const PooledObjectSettings& settings) {
    // The check also keeps -1 from reaching GetMulti, where it is kPickByWeight and would give a
    // random template instead of an error.
    if (index < 0 || index >= MultiPoolPrefabsAmount()) {
        engine::Log::Error("[PoolManager] Prefab index " + std::to_string(index) + " is out of range at pool: \"" +
                           name + "\"");
        return nullptr;
    }
    return GetMulti(index, settings, {});
}

Pool::MultiPoolPrefab Pool::MultiPoolPrefabByIndex(int index) const {
    if (index < 0 || index >= MultiPoolPrefabsAmount()) {
        engine::Log::Error("[PoolManager] Prefab index " + std::to_string(index) + " is out of range at pool: \"" +
                           name + "\"");
        // An index out of range yields an entry with no prefab and weight 0, so callers should
        // test the prefab.
        return {};
    }
    return multiPoolPrefabsList[static_cast<size_t>(index)];
}

engine::GameObject* Pool::GetSingle(const PooledObjectSettings& settings, const TakenList& taken) {
    if (!inited) Initialize();
    // Without a template there is nothing to replace or grow with; the
    // initialisation said so already.
    if (!singlePoolPrefab) return nullptr;
    return TakeFreeCopy(pooledObjects, pooledNames, 0, settings, taken);
}

engine::GameObject* Pool::GetMulti(int prefabIndex, const PooledObjectSettings& settings, const TakenList& taken) {
    if (!inited) Initialize();
    EnsureMultiLists();
    // Must come before the pick: with no entries PickPrefabIndex would still return 0, an index
    // with nothing behind it.
    if (multiPoolPrefabsList.empty()) {
        engine::Log::Error(MissingMultiPrefabError());
        return nullptr;
    }
    if (prefabIndex == kPickByWeight) prefabIndex = PickPrefabIndex();
    // A missing template is never instantiated: it would make nothing.
    if (TemplateAt(prefabIndex) == nullptr) {
        engine::Log::Error(MissingMultiPrefabError());
        return nullptr;
    }
    const auto p = static_cast<size_t>(prefabIndex);
    return TakeFreeCopy(multiPooledObjects[p], multiPooledNames[p], prefabIndex, settings, taken);
}

engine::GameObject* Pool::TakeFreeCopy(ObjectList& objects, NameList& names, int prefabIndex,
                                       const PooledObjectSettings& settings, const TakenList& taken) {
    // Example: with slot 0 in use, slot 1 destroyed and slot 2 free, slot 1 gets a new copy and
    // that one is returned; slot 2 is not looked at.
    for (size_t i = 0; i < objects.size(); ++i) {
        if (IsGone(objects[i])) {
            // The hook needs the old name, so it runs before names[i] is overwritten below.
            OnDestroyedObjectFound(names[i]);
            engine::GameObject* replacement = MakeCopy(prefabIndex, kInitialSuffix);
            // The slot stays as it was when no copy could be made, and the next request that
            // reaches it tries again.
            if (replacement == nullptr) continue;
            objects[i] = replacement;
            names[i] = replacement->name();
            ReportCopy(prefabIndex, replacement);
        }
        engine::GameObject* copy = objects[i].get();
        if (IsFree(*copy, settings.useActiveOnHierarchy) && !IsTaken(*copy, taken)) {
            settings.ApplyTo(*copy);
            return copy;
        }
    }
    if (!autoSizeIncrement) return nullptr;
    // A grown copy is new and inactive, so it needs neither the free test nor the taken test.
    engine::GameObject* grown = AppendCopy(objects, names, prefabIndex, kGrowthSuffix);
    if (grown != nullptr) settings.ApplyTo(*grown);
    return grown;
}

// -------------------------------------------------------------------- copies

engine::ObjectTemplate* Pool::TemplateAt(int prefabIndex) const {
    if (type == PoolType::Single) return singlePoolPrefab.get();
    if (prefabIndex < 0 || prefabIndex >= MultiPoolPrefabsAmount()) return nullptr;
    return multiPoolPrefabsList[static_cast<size_t>(prefabIndex)].prefab.get();
}

engine::GameObject* Pool::MakeCopy(int prefabIndex, const char* suffix) {
    engine::ObjectTemplate* prefab = TemplateAt(prefabIndex);
    if (prefab == nullptr) return nullptr;
    engine::GameObject* copy = PoolManager::SpawnObject(prefab, objectsContainer.get());
    if (copy == nullptr) return nullptr;
    // The manager's spawn count is read after the spawn and helps tell copies of one template
    // apart in the log.
    copy->setName(copy->name() + suffix + std::to_string(PoolManager::SpawnedObjectsAmount()));
    // An active copy counts as in use, so without this a fresh copy would never be found free.
    copy->SetActive(false);
    return copy;
}

engine::GameObject* Pool::AppendCopy(ObjectList& objects, NameList& names, int prefabIndex, const char* suffix) {
    engine::GameObject* copy = MakeCopy(prefabIndex, suffix);
    if (copy == nullptr) return nullptr;
    // Both lists grow together, and only after the copy exists; a failure leaves them at equal
    // length.
    objects.emplace_back(copy);
    names.push_back(copy->name());
    ReportCopy(prefabIndex, copy);
    return copy;
}

void Pool::ReportCopy(int prefabIndex, engine::GameObject* copy) {
    if (type == PoolType::Single)
        InitGenericSingleObject(copy);
    else
        InitGenericMultiObject(prefabIndex, copy);
}

void Pool::CreatePoolObjects(int count) {
    if (!inited) Initialize();
    // Raising a negative count to 0 matters because the cast to size_t would turn it into a huge
    // target. The count is a total, not an addition: with 10 copies held, 12 adds two and 5 adds
    // none. Slots of destroyed copies count too, and autoSizeIncrement is not consulted.
    const auto target = static_cast<size_t>(std::max(count, 0));
    if (type == PoolType::Single) {
        if (!singlePoolPrefab) return;
        while (pooledObjects.size() < target) AppendCopy(pooledObjects, pooledNames, 0, kInitialSuffix);
        return;
    }
    EnsureMultiLists();
    for (int p = 0; p < MultiPoolPrefabsAmount(); ++p) {
        if (TemplateAt(p) == nullptr) continue;
        auto& objects = multiPooledObjects[static_cast<size_t>(p)];
        auto& names = multiPooledNames[static_cast<size_t>(p)];
        while (objects.size() < target) AppendCopy(objects, names, p, kInitialSuffix);
    }
}

// ------------------------------------------------------------- weighted pick

int Pool::PickPrefabIndex() const {
    // Summed in 64 bits so that large weights cannot overflow; the clamp below then leaves room
    // for upper + 1 in an int.
    std::int64_t sum = 0;
    for (const MultiPoolPrefab& entry : multiPoolPrefabsList) sum += entry.weight;
    const int upper = static_cast<int>(std::clamp<std::int64_t>(sum, INT_MIN + 1, INT_MAX - 1));
    const int r = engine::Random::Range(1, upper + 1);
    std::int64_t running = 0;
    for (size_t i = 0; i < multiPoolPrefabsList.size(); ++i) {
        running += multiPoolPrefabsList[i].weight;
        // The first entry whose running total reaches r wins. With weights 50, 30 and 20 and r =
        // 60, the totals run 50, 80, so index 1 is picked. A zero weight adds nothing to the total
        // and so gives its entry no share.
        if (running >= r) return static_cast<int>(i);
    }
    engine::Log::Error("[Pool Manager] Random value(" + std::to_string(r) +
                       ") is out of weights sum range at pool: \"" + name + "\"");
    return 0;
}

void Pool::RecalculateWeights() { RecalculateWeights(multiPoolPrefabsList); }

void Pool::RecalculateWeights(std::vector<MultiPoolPrefab>& prefabs) {
    int lockedSum = 0;
    int unlocked = 0;
    for (const MultiPoolPrefab& entry : prefabs) {
        if (entry.isWeightLocked)
            lockedSum += entry.weight;
        else
            ++unlocked;
    }
    // Also guards the divisions below against a zero divisor.
    if (unlocked == 0) return;
    // Locked weights above 100 leave nothing to share, never a negative share.
    const int rest = std::max(100 - lockedSum, 0);
    // With one weight locked at 50 and three unlocked, rest is 50, share 16 and remainder 2, so
    // the unlocked ones get 17, 17 and 16 and the total is 100.
    const int share = rest / unlocked;
    int remainder = rest % unlocked;
    for (MultiPoolPrefab& entry : prefabs) {
        if (entry.isWeightLocked) continue;
        entry.weight = share + (remainder > 0 ? 1 : 0);
        if (remainder > 0) --remainder;
    }
}

bool Pool::IsAllPrefabsAssigned() const {
    if (type == PoolType::Single) return static_cast<bool>(singlePoolPrefab);
    // A multi pool with no entries counts as fully assigned, because all_of is true for an empty
    // range.
    return std::all_of(multiPoolPrefabsList.begin(), multiPoolPrefabsList.end(),
                       [](const MultiPoolPrefab& entry) { return static_cast<bool>(entry.prefab); });
}

// ------------------------------------------------------------ housekeeping

template <class F>
void Pool::ForEachList(F&& visit) {
    // Visits the single list and then each template's list, so housekeeping needs no test of the
    // pool type.
    visit(pooledObjects, pooledNames);
    for (size_t p = 0; p < multiPooledObjects.size(); ++p) visit(multiPooledObjects[p], multiPooledNames[p]);
}

void Pool::ReturnToPoolEverything(bool resetParrent) {
    engine::Transform* home = objectsContainer ? objectsContainer.get() : PoolManager::ObjectsContainerTransform();
    ForEachList([&](ObjectList& objects, NameList&) {
        for (const auto& copy : objects) {
            if (!copy) continue;
            if (resetParrent) copy->transform()->SetParent(home);
            copy->SetActive(false);
        }
    });
}

void Pool::Clear() {
    ForEachList([](ObjectList& objects, NameList& names) {
        for (const auto& copy : objects)
            if (copy) engine::Object::Destroy(copy.get());
        // Only the contents go; the per-template lists themselves remain, so template indices stay
        // valid for later requests.
        objects.clear();
        names.clear();
    });
    // Comes last so that a derived pool can drop what it cached about the copies.
    OnPoolCleared();
}

void Pool::DeleteAllNullRefsInSpawnedObjects() {
    ForEachList([&](ObjectList& objects, NameList& names) {
        // Walks backwards because erasing shifts the later elements down, and those have been
        // checked already. The test happens before the decrement, so an empty list never enters
        // the loop and i cannot wrap inside it.
        for (size_t i = objects.size(); i-- > 0;) {
            if (!IsGone(objects[i])) continue;
            engine::Log::Warning("Found null ref in pool: " + name);
            objects.erase(objects.begin() + static_cast<std::ptrdiff_t>(i));
            names.erase(names.begin() + static_cast<std::ptrdiff_t>(i));
        }
    });
}

}  // namespace Veltrane
