/*
 * Drives scenes and the components in them through one Step per frame, in a fixed order of phases.
 * Attached components pass through a pending list into scripts_, which is sorted by execution
 * order and walked by index; flags on the component decide which calls reach it. First-frame
 * calls, destruction and, inside a frame, scene changes wait in queues that are drained at set
 * points, so that objects are not freed under running callbacks. Since a callback may destroy its
 * own object or others, lists of targets are held as Ref and looked up again before use.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/platform/MainThreadQueue.h"

namespace engine {
namespace {

// The engine made last; null before the first is made and once that last one is torn down.
Engine* g_current = nullptr;

void LogFailure(const Component& component, const char* moment, const char* what) {
    Log::Error("[Engine]: " + component.TypeName() + " failed in " + moment + ": " + what);
}

// Runs one call out of the frame loop into engine parts; a failure is logged
// and the frame goes on.
template <class F>
void Guarded(const char* what, F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Log::Error(std::string("[Engine]: ") + what + " failed: " + e.what());
    } catch (...) {
        Log::Error(std::string("[Engine]: ") + what + " failed: unknown error");
    }
}

// Whatever a frame runs into, it ends as a frame: the next Step is accepted.
class FrameScope {
public:
    explicit FrameScope(bool& inFrame) : inFrame_(inFrame) { inFrame_ = true; }
    ~FrameScope() { inFrame_ = false; }
    FrameScope(const FrameScope&) = delete;
    FrameScope& operator=(const FrameScope&) = delete;

private:
    bool& inFrame_;
};

// Callbacks may queue more destruction or more first-frame calls while a queue is being drained,
// so draining repeats in passes. These caps end a chain that keeps feeding itself; what is left
// stays queued for a later frame.
constexpr int kMaxDestroyPasses = 64;
constexpr int kMaxStartPasses = 64;

}  // namespace

// Execution order first, creation order second.
struct ScriptOrder {
    bool operator()(const Component* a, const Component* b) const {
        if (a->order_ != b->order_) return a->order_ < b->order_;
        return a->creationOrder_ < b->creationOrder_;
    }
};

// The starting scene gives objects made before the first load a place to land. Its build index of
// -1 keeps it out of lookups by index, which reject negative numbers.
Engine::Engine() : routines_(*this) {
    if (g_current != nullptr) Log::Warning("[Engine]: a second engine replaces the current one");
    g_current = this;
    activeScene_ = MakeScene("Untitled", -1);
    Application::SetFocusHandler([this](bool focus) { DeliverFocus(focus); });
}

// The order matters. The shutdown flag comes first, so loads asked for by OnDestroy are ignored
// and sceneUnloaded stays silent. The focus handler goes next because it captures this. Scenes are
// unloaded while routines, invocations and systems still exist, since destroying an object stops
// its routines and cancels its invocations.
Engine::~Engine() {
    shuttingDown_ = true;
    Application::SetFocusHandler(nullptr);
    for (auto& scene : scenes_) PerformUnload(*scene);
    if (persistent_) PerformUnload(*persistent_);
    ProcessDestroyQueue();
    routines_.StopAll();
    invokes_.Clear();
    scenes_.clear();
    persistent_.reset();
    systems_.clear();
    // A newer engine may have taken over as the current one; tearing down the older one must not
    // clear it.
    if (g_current == this) g_current = nullptr;
}

Engine& Engine::Current() {
    if (g_current == nullptr) {
        // Never a second, hidden engine: whatever asked has outlived its own
        // or runs before one was made.
        static constexpr char kMessage[] =
            "[Engine]: no engine exists; engine code was called with no engine running (or after it was torn "
            "down)";
        Log::Error(kMessage);
        std::fprintf(stderr, "%s\n", kMessage);
        std::abort();
    }
    return *g_current;
}

Engine* Engine::TryCurrent() { return g_current; }

// ---------------------------------------------------------------- frame loop

void Engine::Step(float unscaledDelta) {
    // A callback that calls Step would run a frame inside a frame, with the phases and clocks of
    // the outer one half done.
    if (inFrame_) {
        Log::Error("[Engine]: Step called from inside a frame; ignored");
        return;
    }
    // Written as a negated comparison so that NaN is caught along with negative values. Such a
    // frame still runs, but with no time passing.
    if (!(unscaledDelta >= 0) || !std::isfinite(unscaledDelta)) unscaledDelta = 0;
    FrameScope frame(inFrame_);
    Clocks& c = clocks_;
    ++c.frameCount;
    c.unscaledDeltaTime = unscaledDelta;
    // The cap applies before the scale, and to scaled time alone. With a maximum of 0.1 and a
    // scale of 2, a frame of 0.5 gives a deltaTime of 0.2, while unscaledTime still rises by 0.5.
    c.deltaTime = std::min(unscaledDelta, c.maximumDeltaTime) * c.timeScale;
    c.unscaledTime += unscaledDelta;
    c.realtimeSinceStartup += unscaledDelta;
    c.time += c.deltaTime;

    ForEachSystem("a system's frame begin", [](EngineSystem& system) { system.FrameBegin(); });

    // 1. Work posted by other threads and the service stand-ins.
    MainThreadQueue::Drain();
    // Takes in components that were attached while the script list was being walked, when merging
    // is refused.
    MergePendingScripts();

    // 2. First-frame calls that are due.
    RunStarts();

    // 3. Physics steps.
    c.fixedAccumulator += c.deltaTime;
    const double step = c.fixedDeltaTime;
    // Runs as many whole steps as the saved-up time covers and carries the rest over: with a step
    // of 0.02 and 0.05 saved, two steps run and 0.01 stays for the next frame. The small tolerance
    // lets a step run when rounding leaves the sum a hair short. A step size of zero or less runs
    // none, as the loop would never end.
    while (step > 0 && c.fixedAccumulator + 1e-9 >= step) {
        c.fixedAccumulator -= step;
        c.fixedTime += step;
        c.inFixedStep = true;
        ForEachScript(&Component::OnPhysicsStep);
        ForEachSystem("a system's simulation", [&](EngineSystem& system) { system.Simulate(c.fixedDeltaTime); });
        // A separate pass, so contact events go out after the simulation pass has reached the last
        // system.
        ForEachSystem("a system's contact events", [](EngineSystem& system) { system.AfterSimulate(); });
        routines_.ResumeFixedStep();
        c.inFixedStep = false;
        // Components attached during this step join the list before the next one, but
        // ForEachScript passes over them until RunStarts has given them their first frame.
        MergePendingScripts();
    }

    // 4. Frame callbacks.
    ForEachScript(&Component::OnFrame);

    // 5. Routines and delayed invocations that are due.
    routines_.ResumeDue();
    invokes_.RunDue(c.time);
    routines_.Compact();

    // 6. Animation and its events.
    ForEachSystem("a system's animation", [&](EngineSystem& system) { system.Animate(c.deltaTime); });

    // 7. Late callbacks.
    ForEachScript(&Component::OnLateFrame);

    // 8. End of frame, then deferred destruction.
    routines_.ResumeEndOfFrame();
    // Objects whose destruction was requested earlier in the frame still exist for the late
    // callbacks and end-of-frame routines; they go here.
    ProcessDestroyQueue();
    routines_.Compact();

    // 9. Scene loads that may activate, and unloads.
    ProcessSceneOperations();
    // Scene builders, scene event handlers and the wakes they cause may have asked for more
    // destruction, which would otherwise wait a whole frame.
    ProcessDestroyQueue();
    // Removal during the frame left nulls in the list; no walk is under way here, so the indices
    // may shift.
    CompactScripts();

    ForEachSystem("a system's frame end", [](EngineSystem& system) { system.FrameEnd(); });
}

// The guard sits around the single call, so a system that fails does not keep those after it from
// running.
template <class F>
void Engine::ForEachSystem(const char* moment, F&& call) {
    // By index: a system may create another on first use.
    for (size_t i = 0; i < systems_.size(); ++i) Guarded(moment, [&] { call(*systems_[i]); });
}

void Engine::StepFrames(int frames, float unscaledDelta) {
    for (int i = 0; i < frames; ++i) Step(unscaledDelta);
}

// Steps until the unscaled clock has moved on by the given seconds: 1 second in frames of 0.25 is
// 4 frames. A zero, negative or NaN delta returns at once, since the clock would never get there.
// The slack taken off the end keeps a rounding shortfall from costing one more frame.
void Engine::StepSeconds(float seconds, float unscaledDelta) {
    if (!(unscaledDelta > 0)) return;
    const double end = clocks_.unscaledTime + seconds - 1e-6;
    while (clocks_.unscaledTime < end) Step(unscaledDelta);
}

// Component moments raised by the engine go through here. A handler that throws is logged and its
// caller carries on. Callers set the state flags before the call, so a moment that failed counts
// as delivered and is not tried again.
template <class Method, class... Args>
void Engine::Call(Component& component, Method method, Args&&... args) {
    try {
        (component.*method)(std::forward<Args>(args)...);
    } catch (const std::exception& e) {
        LogFailure(component, "a callback", e.what());
    } catch (...) {
        LogFailure(component, "a callback", "unknown error");
    }
}

// Calls one frame moment on the components that have had their first frame and are enabled.
// enableCalled_ also covers the object being inactive, because deactivation clears it through
// Disable while enabled_ stays true. iterating_ is a counter, not a flag, because a callback can
// lead to another walk, and merging and compacting must wait for the outermost to end.
void Engine::ForEachScript(void (Component::*callback)()) {
    ++iterating_;
    // Components attached meanwhile wait in the pending list; removed ones
    // leave a null behind, so indices stay valid throughout.
    for (size_t i = 0; i < scripts_.size(); ++i) {
        Component* c = scripts_[i].component;
        if (c == nullptr || !c->started_ || !c->enabled_ || !c->enableCalled_) continue;
        Call(*c, callback);
    }
    --iterating_;
}

namespace {
// The same order as ScriptOrder, but on bare keys: a list entry keeps copies of its keys because
// its component pointer may have been set to null.
bool KeyBefore(int order, uint64_t creation, int otherOrder, uint64_t otherCreation) {
    return order != otherOrder ? order < otherOrder : creation < otherCreation;
}
}  // namespace

// Puts waiting components at their sorted place. It does nothing during a walk, where an insert
// would shift the indices and make a component be called twice; the list then keeps waiting for a
// later merge.
void Engine::MergePendingScripts() {
    if (pendingScripts_.empty() || iterating_ > 0) return;
    std::vector<Component*> pending;
    pending.swap(pendingScripts_);
    for (Component* c : pending) {
        if (c == nullptr) continue;
        // The search reads the keys stored in the entries, so nulls left by removal do not disturb
        // it.
        auto at = std::upper_bound(scripts_.begin(), scripts_.end(), c, [](const Component* a, const ScriptEntry& e) {
            return KeyBefore(a->order_, a->creationOrder_, e.order, e.creationOrder);
        });
        scripts_.insert(at, ScriptEntry{c->order_, c->creationOrder_, c});
    }
}

void Engine::CompactScripts() {
    if (removedScripts_ == 0 || iterating_ > 0) return;
    std::erase_if(scripts_, [](const ScriptEntry& e) { return e.component == nullptr; });
    removedScripts_ = 0;
}

// Takes a component out of the pending list or the sorted one by writing null in its place, so a
// walk in progress keeps its indices. Calling it again for the same component finds nothing and
// changes nothing, which DestroyGameObjectNow relies on.
void Engine::RemoveScript(Component& component) {
    auto pending = std::find(pendingScripts_.begin(), pendingScripts_.end(), &component);
    if (pending != pendingScripts_.end()) {
        *pending = nullptr;
        return;
    }
    // Creation numbers are unique, so the search lands exactly on the component's own entry if it
    // has one.
    auto it =
        std::lower_bound(scripts_.begin(), scripts_.end(), &component, [](const ScriptEntry& e, const Component* c) {
            return KeyBefore(e.order, e.creationOrder, c->order_, c->creationOrder_);
        });
    if (it != scripts_.end() && it->component == &component) {
        it->component = nullptr;
        ++removedScripts_;
    }
}

// ---------------------------------------------------------------- life cycle

void Engine::OnComponentAttached(Component& component) {
    // Both sort keys are fixed here. executionOrder() is read once, because RemoveScript finds the
    // entry by binary search and would miss it if the key changed later.
    component.creationOrder_ = ++nextCreationOrder_;
    component.order_ = component.executionOrder();
    if (!component.receivesCallbacks_) return;
    pendingScripts_.push_back(&component);
    MergePendingScripts();
    // During a build the component waits for EndBuild, so it does not wake before the objects and
    // components built after it exist.
    if (buildDepth_ > 0) {
        builtComponents_.emplace_back(&component);
        return;
    }
    if (component.gameObject()->activeInHierarchy()) ActivateBatch({&component});
}

// Wakes and enables components in script order, one fully before the next, and queues their first
// frame. The sort needs live pointers, so it comes before the switch to Ref; after that, a
// callback may destroy components further down the batch, and their refs then read null.
void Engine::ActivateBatch(std::vector<Component*> components) {
    std::stable_sort(components.begin(), components.end(), ScriptOrder{});
    std::vector<Ref<Component>> refs(components.begin(), components.end());
    for (Ref<Component>& ref : refs) {
        Component* c = ref.get();
        if (c == nullptr || c->IsDestroyRequested() || !c->receivesCallbacks_) continue;
        if (!c->gameObject()->activeInHierarchy()) continue;
        if (!c->woken_) {
            // Set before the call, so waking happens once even if OnWake throws or switches its
            // own object off and on.
            c->woken_ = true;
            Call(*c, &Component::OnWake);
        }
        // OnWake may have destroyed the component, disabled it or deactivated its object. It may
        // also have toggled enabled, in which case OnComponentEnabledChanged has already done the
        // enabling and enableCalled_ is set.
        c = ref.get();
        if (c == nullptr || !c->enabled_ || c->enableCalled_ || !c->gameObject()->activeInHierarchy()) continue;
        c->enableCalled_ = true;
        Call(*c, &Component::OnEngineEnable);
        Call(*c, &Component::OnEnable);
        if (ref) QueueStart(*c);
    }
}

// Turns a change of the enabled flag into callbacks. Before waking, or while the object is
// inactive, the flag alone changes; ActivateBatch reads it when the object becomes active.
void Engine::OnComponentEnabledChanged(Component& component) {
    if (!component.receivesCallbacks_ || !component.woken_) return;
    if (!component.gameObject()->activeInHierarchy()) return;
    if (component.enabled_) {
        if (component.enableCalled_) return;
        component.enableCalled_ = true;
        Call(component, &Component::OnEngineEnable);
        Call(component, &Component::OnEnable);
        QueueStart(component);
    } else {
        Disable(component);
    }
}

// Pairs each disable with an earlier enable: a component whose enable never ran, or was already
// undone, hears nothing. The flag is cleared first, so an OnDisable that leads back here does not
// run twice. Disabling by flag, deactivation and destruction share this path.
void Engine::Disable(Component& component) {
    if (!component.enableCalled_) return;
    component.enableCalled_ = false;
    Call(component, &Component::OnEngineDisable);
    Call(component, &Component::OnDisable);
}

// A component gets one first frame in its life, and switching it off and on before that frame must
// not queue it twice.
void Engine::QueueStart(Component& component) {
    if (component.started_ || component.queuedForStart_) return;
    component.queuedForStart_ = true;
    startQueue_.emplace_back(&component);
}

// Runs the first-frame calls in script order. A component enabled by another's OnFirstFrame lands
// in the fresh queue and is handled by the next pass, so it still takes part in this frame.
void Engine::RunStarts() {
    for (int pass = 0; pass < kMaxStartPasses && !startQueue_.empty(); ++pass) {
        std::vector<Ref<Component>> due;
        due.swap(startQueue_);
        std::vector<Component*> live;
        for (Ref<Component>& ref : due)
            if (Component* c = ref.get()) {
                // Cleared even if the component turns out to be disabled below: it then loses this
                // turn, and QueueStart accepts it again when it is next enabled.
                c->queuedForStart_ = false;
                live.push_back(c);
            }
        std::stable_sort(live.begin(), live.end(), ScriptOrder{});
        // Held as refs again after sorting, since one OnFirstFrame may destroy a component that is
        // still to come.
        std::vector<Ref<Component>> ordered(live.begin(), live.end());
        for (Ref<Component>& ref : ordered) {
            Component* c = ref.get();
            if (c == nullptr || c->started_ || !c->enabled_ || !c->enableCalled_) continue;
            c->started_ = true;
            Call(*c, &Component::OnFirstFrame);
        }
        MergePendingScripts();
    }
}

// Updates the active state of a whole subtree first and calls components after, so a callback that
// looks at a relative sees the new state, not a half-changed tree.
void Engine::OnHierarchyActiveChanged(GameObject& root, bool active) {
    std::vector<Component*> affected;
    // Objects switched off by themselves stay off, and so does what is under them.
    auto visit = [&](auto&& self, GameObject& object, bool isRoot) -> void {
        if (!isRoot && !object.activeSelf_) return;
        object.activeInHierarchy_ = active;
        for (auto& c : object.components_)
            if (c && c->receivesCallbacks_) affected.push_back(c.get());
        for (Transform* child : object.transform_->children_) self(self, *child->gameObject(), false);
    };
    visit(visit, root, true);

    if (active) {
        if (buildDepth_ > 0) {
            for (Component* c : affected) builtComponents_.emplace_back(c);
            return;
        }
        ActivateBatch(std::move(affected));
        return;
    }
    // Two passes: routines are stopped after the last OnDisable, so one started from an OnDisable
    // in this subtree is stopped too. Components that were merely disabled are included, as their
    // routines were still running.
    std::vector<Ref<Component>> refs(affected.begin(), affected.end());
    for (Ref<Component>& ref : refs)
        if (Component* c = ref.get()) Disable(*c);
    for (Ref<Component>& ref : refs)
        if (Component* c = ref.get()) routines_.StopAllFor(*c);
}

void Engine::BeginBuild() { ++buildDepth_; }

// Builds nest, and only the end of the outermost wakes what was built.
void Engine::EndBuild() {
    if (--buildDepth_ > 0) return;
    std::vector<Ref<Component>> built;
    built.swap(builtComponents_);
    std::vector<Component*> live;
    for (Ref<Component>& ref : built)
        if (Component* c = ref.get(); c != nullptr && !c->woken_ && c->gameObject()->activeInHierarchy())
            live.push_back(c);
    // A component can be listed twice, once when attached and once when its object became active.
    // Sorting by address serves just to bring duplicates together; ActivateBatch puts the rest in
    // script order.
    std::sort(live.begin(), live.end());
    live.erase(std::unique(live.begin(), live.end()), live.end());
    ActivateBatch(std::move(live));
}

void Engine::RegisterObject(GameObject& object) { object.creationOrder_ = ++nextCreationOrder_; }

// Unlike the frame moments, a focus change also reaches components that are enabled but have not
// had their first frame. Merging first lets newly attached ones hear it, unless a walk is under
// way.
void Engine::DeliverFocus(bool hasFocus) {
    MergePendingScripts();
    ++iterating_;
    for (size_t i = 0; i < scripts_.size(); ++i) {
        Component* c = scripts_[i].component;
        if (c == nullptr || !c->enabled_ || !c->enableCalled_) continue;
        Call(*c, &Component::OnFocusChanged, hasFocus);
    }
    --iterating_;
}

// ---------------------------------------------------------------- destruction

void Engine::QueueDestroy(Object& object) { destroyQueue_.emplace_back(&object); }

void Engine::FlushDestroyed() { ProcessDestroyQueue(); }

// Each pass takes the queue as it stands, so destruction asked for by an OnDestroy goes to the
// next pass. An object queued twice, or freed along with its parent earlier in the pass, has a
// null ref and is skipped.
void Engine::ProcessDestroyQueue() {
    for (int pass = 0; pass < kMaxDestroyPasses && !destroyQueue_.empty(); ++pass) {
        std::vector<Ref<Object>> queue;
        queue.swap(destroyQueue_);
        for (Ref<Object>& ref : queue) {
            Object* object = ref.get();
            if (object == nullptr) continue;
            if (auto* go = dynamic_cast<GameObject*>(object))
                DestroyGameObjectNow(*go);
            else if (auto* c = dynamic_cast<Component*>(object))
                DestroyComponentNow(*c);
        }
    }
    if (!destroyQueue_.empty()) {
        Log::Error("[Engine]: destruction kept queueing more destruction; the rest waits for the next frame");
    }
}

// Takes down an object with its subtree in phases: mark, disable everything, then stop routines
// and call OnDestroy, then unlist, detach and free. Since freeing comes last, an OnDestroy can
// still reach its siblings, parents and children.
void Engine::DestroyGameObjectNow(GameObject& object) {
    Ref<GameObject> self(&object);
    std::vector<GameObject*> subtree;
    object.Walk(true, [&](const GameObject& o) {
        subtree.push_back(const_cast<GameObject*>(&o));
        return true;
    });
    std::vector<Ref<Component>> components;
    for (GameObject* o : subtree) {
        o->destroyRequested_ = true;
        for (auto& c : o->components_)
            if (c && c->receivesCallbacks_) components.emplace_back(c.get());
    }
    for (Ref<Component>& ref : components)
        if (Component* c = ref.get()) Disable(*c);
    for (Ref<Component>& ref : components) {
        Component* c = ref.get();
        if (c == nullptr) continue;
        routines_.StopAllFor(*c);
        invokes_.Cancel(*c);
        // A component that never woke, such as one on an object that was never active, hears
        // nothing of its end.
        if (c->woken_) Call(*c, &Component::OnDestroy);
    }
    // The callbacks above can destroy this same object by another path; the pointers gathered in
    // subtree are then no longer valid.
    GameObject* live = self.get();
    if (live == nullptr) return;
    for (Ref<Component>& ref : components)
        if (Component* c = ref.get()) RemoveScript(*c);
    Transform* t = live->transform_;
    // Detached by hand from whichever list holds it: a child is listed by its parent, a root by
    // its scene.
    if (t->parent_ != nullptr)
        t->parent_->RemoveChild(t);
    else if (live->scene_ != nullptr)
        live->scene_->RemoveRoot(live);
    t->parent_ = nullptr;
    // Children first, so nothing points at a freed parent.
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
        GameObject* o = *it;
        // Catches components that callbacks attached after the list above was gathered; for the
        // others this changes nothing.
        for (auto& c : o->components_)
            if (c) RemoveScript(*c);
        Scene* scene = o->scene_;
        // The scene owns the object; Take hands that ownership over and reset frees it together
        // with its components.
        if (scene != nullptr) scene->Take(o).reset();
    }
}

void Engine::DestroyComponentNow(Component& component) {
    if (dynamic_cast<Transform*>(&component) != nullptr) {
        Log::Error("[Engine]: a transform cannot be destroyed on its own; destroy its object");
        // The request is withdrawn, so the transform does not go on looking as if it were about to
        // be destroyed.
        component.destroyRequested_ = false;
        return;
    }
    Ref<Component> ref(&component);
    component.destroyRequested_ = true;
    Disable(component);
    // OnDisable, and later OnDestroy, may destroy the whole object and this component with it, so
    // the reference is tested before it is used again.
    if (!ref) return;
    routines_.StopAllFor(component);
    invokes_.Cancel(component);
    if (component.woken_) Call(component, &Component::OnDestroy);
    if (!ref) return;
    RemoveScript(component);
    GameObject* owner = component.gameObject();
    auto& list = owner->components_;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &component; });
    if (it != list.end()) {
        // kinds_ runs parallel to components_, so the same index leaves both. It goes first
        // because erasing from the component list frees the component and invalidates the iterator
        // that the index comes from.
        owner->kinds_.erase(owner->kinds_.begin() + (it - list.begin()));
        list.erase(it);
    }
}

// ---------------------------------------------------------------- scenes

Scene* Engine::MakeScene(std::string name, int buildIndex) {
    // Ids come from a counter and are not reused, so a pending unload can keep an id and find out
    // later that its scene is already gone.
    scenes_.push_back(std::make_unique<Scene>(*this, std::move(name), buildIndex, nextSceneId_++));
    return scenes_.back().get();
}

Scene* Engine::CreateScene(std::string name) { return MakeScene(std::move(name), -1); }

// Registering a known name again changes its entry in place, so a load already queued for that
// name uses the new builder.
void Engine::RegisterScene(std::string name, int buildIndex, SceneBuilder builder) {
    for (SceneDefinition& d : definitions_) {
        if (d.name == name) {
            d.buildIndex = buildIndex;
            d.builder = std::move(builder);
            return;
        }
    }
    definitions_.push_back({std::move(name), buildIndex, std::move(builder)});
}

int Engine::sceneCountInBuildSettings() const {
    int count = 0;
    for (const SceneDefinition& d : definitions_) count += d.buildIndex >= 0;
    return count;
}

bool Engine::HasScene(std::string_view name) const { return FindDefinition(name) != nullptr; }

const Engine::SceneDefinition* Engine::FindDefinition(std::string_view name) const {
    for (const SceneDefinition& d : definitions_)
        if (d.name == name) return &d;
    return nullptr;
}

const Engine::SceneDefinition* Engine::FindDefinition(int buildIndex) const {
    // Scenes outside the build settings share negative indices, so a negative number identifies
    // none of them.
    if (buildIndex < 0) return nullptr;
    for (const SceneDefinition& d : definitions_)
        if (d.buildIndex == buildIndex) return &d;
    return nullptr;
}

void Engine::LoadScene(std::string_view name, LoadSceneMode mode) {
    const SceneDefinition* d = FindDefinition(name);
    if (d == nullptr) {
        Log::Error("[Engine]: scene '" + std::string(name) + "' is not registered");
        return;
    }
    QueueLoad(d, mode, nullptr, true);
}

void Engine::LoadScene(int buildIndex, LoadSceneMode mode) {
    const SceneDefinition* d = FindDefinition(buildIndex);
    if (d == nullptr) {
        Log::Error("[Engine]: no scene has build index " + std::to_string(buildIndex));
        return;
    }
    QueueLoad(d, mode, nullptr, true);
}

std::shared_ptr<AsyncOperation> Engine::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    const SceneDefinition* d = FindDefinition(name);
    if (d == nullptr) {
        Log::Error("[Engine]: scene '" + std::string(name) + "' is not registered");
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    QueueLoad(d, mode, op, false);
    return op;
}

std::shared_ptr<AsyncOperation> Engine::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    const SceneDefinition* d = FindDefinition(buildIndex);
    if (d == nullptr) {
        Log::Error("[Engine]: no scene has build index " + std::to_string(buildIndex));
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    QueueLoad(d, mode, op, false);
    return op;
}

// Decides when a load runs. Outside a frame an immediate load runs before the call returns. Inside
// a frame it waits for the scene phase, because a single load would free the component that is
// asking. An asynchronous load waits for that phase in both cases.
void Engine::QueueLoad(const SceneDefinition* definition, LoadSceneMode mode, std::shared_ptr<AsyncOperation> op,
                       bool immediate) {
    if (shuttingDown_) {
        Log::Warning("[Engine]: scene '" + definition->name + "' was asked for while the engine shuts down; ignored");
        return;
    }
    if (immediate && !inFrame_) {
        LoadOutsideFrame(*definition, mode);
        return;
    }
    pendingLoads_.push_back({definition, mode, std::move(op), 0, immediate});
}

void Engine::LoadOutsideFrame(const SceneDefinition& definition, LoadSceneMode mode) {
    // A load asked for while another runs (from a wake of the scene being
    // built, or from a sceneLoaded handler) waits for that one to finish:
    // a single load would otherwise free the scene, and the component whose
    // wake asked, while they are still in use.
    if (loadDepth_ > 0) {
        loadsAfterCurrent_.push_back({&definition, mode});
        return;
    }
    PerformLoad(definition, mode);
    while (!loadsAfterCurrent_.empty()) {
        // Copied out before the load runs, since the load may append to this list and move its
        // elements.
        QueuedLoad next = loadsAfterCurrent_.front();
        loadsAfterCurrent_.erase(loadsAfterCurrent_.begin());
        PerformLoad(*next.definition, next.mode);
    }
}

// Checks now, unloads at the end of a frame. The persistent scene is refused, and a null scene, as
// from a name that is not found, gets the same error.
std::shared_ptr<AsyncOperation> Engine::UnloadSceneAsync(Scene* scene) {
    if (scene == nullptr || scene == persistent_.get() || !scene->isLoaded()) {
        Log::Error("[Engine]: cannot unload a scene that is not loaded");
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    pendingUnloads_.push_back({scene->id(), op});
    return op;
}

std::shared_ptr<AsyncOperation> Engine::UnloadSceneAsync(std::string_view name) {
    return UnloadSceneAsync(GetSceneByName(name));
}

void Engine::ProcessSceneOperations() {
    // Loads activate in the order they were asked for: a held one holds the
    // ones behind it.
    while (!pendingLoads_.empty()) {
        PendingLoad& head = pendingLoads_.front();
        if (!head.immediateActivation) {
            ++head.framesWaited;
            // With backgroundLoadFrames at 3, the first load in line shows 0.3, 0.6 and 0.9 on
            // successive frames and may activate on the third. Values below 1 count as 1, which
            // also avoids dividing by zero.
            const int frames = std::max(1, backgroundLoadFrames);
            float progress = 0.9f * std::min(1.0f, static_cast<float>(head.framesWaited) / frames);
            // Progress gained while waiting behind another load is kept, so the number never falls
            // when this load reaches the front and its own count starts.
            if (head.operation) head.operation->progress_ = std::max(head.operation->progress_, progress);
            for (size_t i = 1; i < pendingLoads_.size(); ++i) {
                PendingLoad& other = pendingLoads_[i];
                if (other.immediateActivation || !other.operation) continue;
                other.operation->progress_ = std::min(0.9f, other.operation->progress_ + 0.9f / frames);
            }
            bool allowed = !head.operation || head.operation->allowSceneActivation;
            if (progress < 0.9f || !allowed) break;
        }
        // Moved out and erased before loading: the builder and event handlers may queue further
        // loads, which would leave head pointing at moved storage.
        PendingLoad load = std::move(head);
        pendingLoads_.erase(pendingLoads_.begin());
        PerformLoad(*load.definition, load.mode);
        if (load.operation) load.operation->Complete();
    }
    std::vector<PendingUnload> unloads;
    // Unloads requested by handlers during this loop go into the fresh list and wait for the next
    // frame.
    unloads.swap(pendingUnloads_);
    for (PendingUnload& u : unloads) {
        // A single load may have removed the scene since the request. The lookup then gives null,
        // and the operation still completes.
        Scene* scene = FindSceneById(u.sceneId);
        if (scene != nullptr) PerformUnload(*scene);
        // Let go of the active scene before it is freed, then pick the first
        // one left.
        const bool wasActive = activeScene_ != nullptr && activeScene_->id() == u.sceneId;
        if (wasActive) activeScene_ = nullptr;
        std::erase_if(scenes_, [&](const std::unique_ptr<Scene>& s) { return s->id() == u.sceneId; });
        if (activeScene_ == nullptr) activeScene_ = scenes_.empty() ? nullptr : scenes_.front().get();
        // As after a single load, the scene that was active is gone.
        if (wasActive && activeScene_ != nullptr)
            activeSceneChanged.InvokeGuarded("activeSceneChanged", nullptr, activeScene_);
        if (u.operation) u.operation->Complete();
    }
}

// Builds one scene and announces it. A single load first removes the other scenes, but not the
// persistent one, which is held apart from scenes_. loadDepth_ stays raised through the event
// handlers, so a load they ask for outside a frame is put off.
void Engine::PerformLoad(const SceneDefinition& definition, LoadSceneMode mode) {
    ++loadDepth_;
    struct LoadScope {
        int& depth;
        ~LoadScope() { --depth; }
    } scope{loadDepth_};
    if (mode == LoadSceneMode::Single) {
        std::vector<std::unique_ptr<Scene>> old;
        // Moved out of scenes_ first, so lookups made by an OnDestroy no longer find the old
        // scenes. They stay allocated until the end of this block, after the destroy queue has
        // run.
        old.swap(scenes_);
        activeScene_ = nullptr;
        for (auto& scene : old) PerformUnload(*scene);
        ProcessDestroyQueue();
    }
    Scene* scene = MakeScene(definition.name, definition.buildIndex);
    // Null after a single load, as the old active scene has been freed and must not be handed to
    // handlers.
    Scene* previousActive = activeScene_;
    if (mode == LoadSceneMode::Single || activeScene_ == nullptr) activeScene_ = scene;
    {
        // Objects the builder makes land in the new scene.
        Scene* buildTarget = activeScene_;
        // Temporary for an additive load: adding B while A is active makes B active for its
        // builder alone, and A is active again when sceneLoaded is raised.
        activeScene_ = scene;
        BuildScope build(*this);
        try {
            if (definition.builder) definition.builder(*scene);
        } catch (const std::exception& e) {
            // The load goes on after this: the scene stays with whatever was built so far and is
            // announced like any other.
            Log::Error("[Engine]: building scene '" + definition.name + "' failed: " + e.what());
        }
        activeScene_ = buildTarget;
    }
    sceneLoaded.InvokeGuarded("sceneLoaded", *scene, mode);
    if (activeScene_ != previousActive)
        activeSceneChanged.InvokeGuarded("activeSceneChanged", previousActive, activeScene_);
}

// Destroys a scene's objects and marks it unloaded; freeing the scene itself is left to the
// caller. A second call returns at once, so sceneUnloaded is raised no more than once for a scene.
void Engine::PerformUnload(Scene& scene) {
    if (!scene.loaded_) return;
    // A copy, because destroying a root removes it from roots_. Refs, because one root's OnDestroy
    // may destroy another.
    std::vector<Ref<GameObject>> roots(scene.roots_.begin(), scene.roots_.end());
    for (Ref<GameObject>& root : roots)
        if (GameObject* go = root.get()) DestroyGameObjectNow(*go);
    scene.loaded_ = false;
    if (!shuttingDown_) sceneUnloaded.InvokeGuarded("sceneUnloaded", scene);
}

bool Engine::SetActiveScene(Scene* scene) {
    if (scene == nullptr || !scene->isLoaded() || scene == persistent_.get()) return false;
    Scene* previous = activeScene_;
    activeScene_ = scene;
    // Choosing the scene that is already active succeeds without raising the event.
    if (previous != scene) activeSceneChanged.InvokeGuarded("activeSceneChanged", previous, scene);
    return true;
}

Scene* Engine::GetSceneAt(int index) const {
    if (index < 0 || index >= static_cast<int>(scenes_.size())) return nullptr;
    return scenes_[static_cast<size_t>(index)].get();
}

Scene* Engine::GetSceneByName(std::string_view name) const {
    for (const auto& s : scenes_)
        if (s->name() == name) return s.get();
    return nullptr;
}

Scene* Engine::GetSceneByBuildIndex(int buildIndex) const {
    for (const auto& s : scenes_)
        if (s->buildIndex() == buildIndex) return s.get();
    return nullptr;
}

Scene* Engine::FindSceneById(int id) const {
    for (const auto& s : scenes_)
        if (s->id() == id) return s.get();
    if (persistent_ && persistent_->id() == id) return persistent_.get();
    return nullptr;
}

// Made on first request and kept outside scenes_, which is what spares its objects when a single
// load clears that list.
Scene* Engine::persistentScene() {
    if (!persistent_) persistent_ = std::make_unique<Scene>(*this, "DontDestroyOnLoad", -1, nextSceneId_++);
    return persistent_.get();
}

std::vector<Scene*> Engine::LoadedScenes() const {
    std::vector<Scene*> out;
    for (const auto& s : scenes_)
        if (s->isLoaded()) out.push_back(s.get());
    if (persistent_) out.push_back(persistent_.get());
    return out;
}

// Matches positions in LoadedScenes: with two loaded scenes they get 0 and 1, and the persistent
// one gets 2. A scene that is not loaded, or null, gives -1.
int Engine::LoadedSceneIndex(const Scene* scene) const {
    int index = 0;
    for (const auto& s : scenes_) {
        if (!s->isLoaded()) continue;
        if (s.get() == scene) return index;
        ++index;
    }
    return persistent_ && persistent_.get() == scene ? index : -1;
}

// True when the object and its ancestors are active and the topmost one is a root of a loaded
// scene. The last search matters during destruction, when an object has left its scene's root list
// but is not yet freed.
bool Engine::IsListed(const GameObject& object) const {
    if (object.engine_ != this) return false;
    const GameObject* root = &object;
    for (;;) {
        if (!root->activeInHierarchy_) return false;
        const Transform* parent = root->transform_->parent_;
        if (parent == nullptr) break;
        root = parent->gameObject();
    }
    if (LoadedSceneIndex(root->scene_) < 0) return false;
    const std::vector<GameObject*>& roots = root->scene_->roots_;
    return std::find(roots.begin(), roots.end(), root) != roots.end();
}

namespace {

// An object's place in a depth-first walk of its scene: its root's index
// among the scene's roots, then each child index down to it.
std::vector<size_t> WalkPath(const GameObject& object) {
    std::vector<size_t> path;
    const Transform* t = object.transform();
    // Climbs from the object, so the indices come out in reverse: for child 1 of child 0 of root 2
    // it gathers 1 and 0, the line after adds 2, and reversing gives 2, 0, 1.
    for (const Transform* parent = t->parent(); parent != nullptr; t = parent, parent = t->parent())
        path.push_back(static_cast<size_t>(t->GetSiblingIndex()));
    path.push_back(static_cast<size_t>(t->GetSiblingIndex()));
    std::reverse(path.begin(), path.end());
    return path;
}

}  // namespace

// Orders two components by scene, then by their objects' places in the tree, then by position on a
// shared object. Both must be on an object. A component does not come before itself, so this can
// serve as a sort order.
bool Engine::ListsBefore(const Component& a, const Component& b) const {
    const GameObject& objectA = *a.gameObject();
    const GameObject& objectB = *b.gameObject();
    if (&objectA != &objectB) {
        const int sceneA = LoadedSceneIndex(objectA.transform()->root()->gameObject()->scene_);
        const int sceneB = LoadedSceneIndex(objectB.transform()->root()->gameObject()->scene_);
        if (sceneA != sceneB) return sceneA < sceneB;
        // An object comes before what hangs under it.
        return std::ranges::lexicographical_compare(WalkPath(objectA), WalkPath(objectB));
    }
    const auto& list = objectA.components_;
    auto at = [&](const Component& c) {
        return std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; });
    };
    return at(a) < at(b);
}

// Moves a root and what hangs under it. A scene owns its objects one by one, whatever their depth,
// so ownership is handed over for each object in the subtree, while just the top one changes root
// lists.
void Engine::MoveGameObjectToScene(GameObject* object, Scene* scene) {
    if (object == nullptr || scene == nullptr) return;
    if (object->transform()->parent() != nullptr) {
        Log::Error("[Engine]: only root objects can move to another scene");
        return;
    }
    // Returning here keeps the object's place among the roots; removing and adding it again would
    // lose that.
    if (object->scene_ == scene) return;
    std::vector<GameObject*> subtree;
    object->Walk(true, [&](const GameObject& o) {
        subtree.push_back(const_cast<GameObject*>(&o));
        return true;
    });
    object->scene_->RemoveRoot(object);
    for (GameObject* o : subtree) {
        std::unique_ptr<GameObject> owned = o->scene_->Take(o);
        scene->Add(std::move(owned));
    }
    scene->AddRoot(object);
}

// Given any object of a tree, this moves the whole tree from its root, because a child cannot
// change scene without its parent. Repeating the call does nothing, as the root is already in that
// scene.
void Engine::KeepAcrossLoads(GameObject* object) {
    if (object == nullptr) return;
    Transform* root = object->transform()->root();
    MoveGameObjectToScene(root->gameObject(), persistentScene());
}

}  // namespace engine
