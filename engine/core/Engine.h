#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Event.h"
#include "engine/core/InvokeScheduler.h"
#include "engine/core/LoadSceneMode.h"
#include "engine/core/Ref.h"
#include "engine/core/RoutineScheduler.h"

namespace engine {

class Component;
class GameObject;
class Scene;

// The frame loop and everything it drives. One engine exists at a time; tests
// make a fresh one per case and step it with a fixed delta.
class Engine {
public:
    struct Clocks {
        int64_t frameCount = 0;
        double time = 0;  // scaled
        double unscaledTime = 0;
        double realtimeSinceStartup = 0;
        double fixedTime = 0;
        float deltaTime = 0;
        float unscaledDeltaTime = 0;
        float fixedDeltaTime = 0.02f;
        float timeScale = 1.0f;
        float maximumDeltaTime = std::numeric_limits<float>::infinity();
        double fixedAccumulator = 0;
        bool inFixedStep = false;
    };

    using SceneBuilder = std::function<void(Scene&)>;

    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The running engine. With none, the program stops with a message: code
    // that holds an object reaches its engine through it instead
    // (`GameObject::engine()`, `Component::engine()`).
    static Engine& Current();
    static Engine* TryCurrent();

    // One frame of `unscaledDelta` seconds.
    void Step(float unscaledDelta);
    void StepFrames(int frames, float unscaledDelta);
    // Frames of `unscaledDelta` until at least `seconds` of unscaled time passed.
    void StepSeconds(float seconds, float unscaledDelta);
    bool InFrame() const { return inFrame_; }

    const Clocks& clocks() const { return clocks_; }
    Clocks& clocks() { return clocks_; }
    RoutineScheduler& routines() { return routines_; }
    InvokeScheduler& invokes() { return invokes_; }

    template <class T>
    T& GetSystem() {
        auto it = systemIndex_.find(std::type_index(typeid(T)));
        if (it != systemIndex_.end()) return static_cast<T&>(*systems_[it->second]);
        systems_.push_back(std::make_unique<T>());
        systemIndex_[std::type_index(typeid(T))] = systems_.size() - 1;
        return static_cast<T&>(*systems_.back());
    }
    template <class T>
    T* FindSystem() {
        auto it = systemIndex_.find(std::type_index(typeid(T)));
        return it == systemIndex_.end() ? nullptr : static_cast<T*>(systems_[it->second].get());
    }

    // ---- Scenes ----
    void RegisterScene(std::string name, int buildIndex, SceneBuilder builder);
    int sceneCountInBuildSettings() const;
    bool HasScene(std::string_view name) const;
    // Outside a frame the load happens now; inside one, at the frame's end.
    void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene* scene);
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);
    // An empty scene, loaded additively.
    Scene* CreateScene(std::string name);
    Scene* activeScene() const { return activeScene_; }
    bool SetActiveScene(Scene* scene);
    // Loaded scenes, not counting the one that holds kept objects.
    int sceneCount() const { return static_cast<int>(scenes_.size()); }
    Scene* GetSceneAt(int index) const;
    Scene* GetSceneByName(std::string_view name) const;
    Scene* GetSceneByBuildIndex(int buildIndex) const;
    Scene* persistentScene();
    void MoveGameObjectToScene(GameObject* object, Scene* scene);
    // Keeps a root object across scene loads (moves it to the persistent scene).
    void KeepAcrossLoads(GameObject* object);
    // Frames a background load takes to climb to 0.9.
    int backgroundLoadFrames = 2;

    Event<Scene&, LoadSceneMode> sceneLoaded;
    Event<Scene&> sceneUnloaded;
    Event<Scene*, Scene*> activeSceneChanged;

    // Every loaded scene, the persistent one last.
    std::vector<Scene*> LoadedScenes() const;

    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        T* found = nullptr;
        for (Scene* scene : LoadedScenes()) {
            if ((found = FindInScene<T>(*scene, includeInactive)) != nullptr) return found;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (Scene* scene : LoadedScenes()) CollectInScene<T>(*scene, includeInactive, out);
        return out;
    }
    // What FindObjectsOfType (active objects only) sees, asked of one object
    // at a time, for lookups that keep their own short list of candidates:
    // whether the object is active under a root of a loaded scene of this
    // engine, and whether `a` comes before `b` in the list it returns (both
    // must be listed).
    bool IsListed(const GameObject& object) const;
    bool ListsBefore(const Component& a, const Component& b) const;

    // ---- Building: scenes and templates create many objects, then wake them
    // together in execution order. ----
    class BuildScope {
    public:
        explicit BuildScope(Engine& engine) : engine_(engine) { engine_.BeginBuild(); }
        ~BuildScope() { engine_.EndBuild(); }
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

    private:
        Engine& engine_;
    };
    bool IsBuilding() const { return buildDepth_ > 0; }

    // Runs deferred destruction now (tests, teardown).
    void FlushDestroyed();
    size_t scriptCount() const { return scripts_.size() - removedScripts_; }

private:
    friend class Component;
    friend class GameObject;
    friend class Transform;

    struct SceneDefinition {
        std::string name;
        int buildIndex;
        SceneBuilder builder;
    };
    struct PendingLoad {
        const SceneDefinition* definition;
        LoadSceneMode mode;
        std::shared_ptr<AsyncOperation> operation;
        int framesWaited = 0;
        bool immediateActivation = false;
    };
    struct QueuedLoad {
        const SceneDefinition* definition;
        LoadSceneMode mode;
    };
    struct PendingUnload {
        int sceneId;
        std::shared_ptr<AsyncOperation> operation;
    };

    // Life cycle plumbing.
    void OnComponentAttached(Component& component);
    void OnComponentEnabledChanged(Component& component);
    void OnHierarchyActiveChanged(GameObject& root, bool active);
    void ActivateBatch(std::vector<Component*> components);
    void Disable(Component& component);
    void QueueStart(Component& component);
    void RunStarts();
    void QueueDestroy(Object& object);
    void DestroyGameObjectNow(GameObject& object);
    void DestroyComponentNow(Component& component);
    void ProcessDestroyQueue();
    void RemoveScript(Component& component);
    void MergePendingScripts();
    void CompactScripts();
    void BeginBuild();
    void EndBuild();
    void RegisterObject(GameObject& object);
    void DeliverFocus(bool hasFocus);

    template <class Method, class... Args>
    void Call(Component& component, Method method, Args&&... args);
    void ForEachScript(void (Component::*callback)());
    template <class F>
    void ForEachSystem(const char* moment, F&& call);

    // Scene plumbing.
    const SceneDefinition* FindDefinition(std::string_view name) const;
    const SceneDefinition* FindDefinition(int buildIndex) const;
    void QueueLoad(const SceneDefinition* definition, LoadSceneMode mode, std::shared_ptr<AsyncOperation> op,
                   bool immediate);
    void LoadOutsideFrame(const SceneDefinition& definition, LoadSceneMode mode);
    void PerformLoad(const SceneDefinition& definition, LoadSceneMode mode);
    void PerformUnload(Scene& scene);
    void ProcessSceneOperations();
    Scene* MakeScene(std::string name, int buildIndex);
    Scene* FindSceneById(int id) const;
    // The scene's place in LoadedScenes(), or -1.
    int LoadedSceneIndex(const Scene* scene) const;

    template <class T>
    static T* FindInScene(const Scene& scene, bool includeInactive);
    template <class T>
    static void CollectInScene(const Scene& scene, bool includeInactive, std::vector<T*>& out);

    Clocks clocks_;
    RoutineScheduler routines_;
    InvokeScheduler invokes_;
    std::vector<std::unique_ptr<EngineSystem>> systems_;
    std::unordered_map<std::type_index, size_t> systemIndex_;

    // A component's place in the frame loop. The key stays when the component
    // goes (its pointer is cleared), so the list stays sorted and searchable.
    struct ScriptEntry {
        int order;
        uint64_t creationOrder;
        Component* component;
    };
    std::vector<ScriptEntry> scripts_;  // sorted by (order, creation)
    std::vector<Component*> pendingScripts_;  // attached since the last merge
    size_t removedScripts_ = 0;
    int iterating_ = 0;
    std::vector<Ref<Component>> startQueue_;
    std::vector<Ref<Object>> destroyQueue_;
    uint64_t nextCreationOrder_ = 0;

    int buildDepth_ = 0;
    std::vector<Ref<Component>> builtComponents_;

    std::deque<SceneDefinition> definitions_;  // loads keep pointers into it
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> persistent_;
    Scene* activeScene_ = nullptr;
    int nextSceneId_ = 1;
    std::vector<PendingLoad> pendingLoads_;
    std::vector<PendingUnload> pendingUnloads_;
    int loadDepth_ = 0;  // scene loads running, one inside the other's wakes
    std::vector<QueuedLoad> loadsAfterCurrent_;

    bool inFrame_ = false;
    bool shuttingDown_ = false;
};

}  // namespace engine

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

template <class T>
T* Engine::FindInScene(const Scene& scene, bool includeInactive) {
    for (GameObject* root : scene.GetRootGameObjects())
        if (T* found = root->GetComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
}

template <class T>
void Engine::CollectInScene(const Scene& scene, bool includeInactive, std::vector<T*>& out) {
    for (GameObject* root : scene.GetRootGameObjects())
        for (T* c : root->GetComponentsInChildren<T>(includeInactive)) out.push_back(c);
}

}  // namespace engine
