#include "game/core/tween/Tween.h"

#include <algorithm>
#include <array>
#include <exception>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/PoolAllocator.h"
#include "engine/core/ResetRegistry.h"
#include "engine/core/Time.h"
#include "engine/platform/Log.h"
#include "engine/text/Format.h"

namespace Veltrane {

// A case on a killing list. One that sits in a slot of its list is kept
// alive by that slot until it is removed, so it is queued without a share of
// its own (killing is then no reference counting); one that is in no slot
// (killed before it started) is held here.
struct Tween::Killed {
    TweenCase* tween;
    std::shared_ptr<TweenCase> held;
};

// One list of cases. Slots [0, count) are filled in order of registration
// after a compaction; kills only queue the case, and the slots are freed at
// the end of the list's pass, so a pass never searches or allocates.
struct Tween::List {
    List(const char* listName, bool delayPhase) : name(listName), runsDelay(delayPhase) {}

    const char* name;  // as the growth warning names the list
    bool runsDelay;  // only the frame list runs a delay phase
    int framesCount = 0;
    TweenSlots tweens;
    int count = 0;
    bool hasActive = false;
    bool requiresActiveReorganization = false;
    int reorganizeFromID = -1;
    int maxActiveLookupID = -1;
    std::vector<Killed> killingTweens;
    // Spare buffer swapped with the killing list at the end of a pass, so
    // kills made while the slots are freed land in a fresh list.
    std::vector<Killed> removing;
};

namespace {

constexpr int kGrowth = 50;

// Cases emptied out of the lists while a pass is running stay alive until the
// pass is over: the pass may still be inside one of them.
int g_passDepth = 0;
std::vector<std::shared_ptr<TweenCase>> g_graveyard;

std::shared_ptr<TweenCaseCollection> g_activeTweenCaseCollection;
bool g_isActiveTweenCaseCollectionEnabled = false;

// The engine's own kinds come and go by the thousand: their blocks are
// pooled.
template <class T, class... Args>
std::shared_ptr<T> MakeCase(Args&&... args) {
    return std::allocate_shared<T>(engine::PoolAllocator<T>{}, std::forward<Args>(args)...);
}

void LogMissingCallback(const char* entryPoint) {
    engine::Log::Error(engine::Format("[Tween]: {0} needs a callback; the case will call nothing.", entryPoint));
}

}  // namespace

engine::Ref<Tween> Tween::instance;

Tween::List& Tween::Lists(int index) {
    static std::array<List, 3> lists = {List("update", true), List("fixed", false), List("late", false)};
    return lists[static_cast<size_t>(index)];
}

Tween::List* Tween::FindList(UpdateMethod method) {
    const int index = static_cast<int>(method);
    return index >= 0 && index < 3 ? &Lists(index) : nullptr;
}

// ---------------------------------------------------------------- set-up

void Tween::Initialise(int tweensUpdateCount, int tweensFixedUpdateCount, int tweensLateUpdateCount, bool logs) {
    ResizeSlots(Lists(0), tweensUpdateCount);
    ResizeSlots(Lists(1), tweensFixedUpdateCount);
    ResizeSlots(Lists(2), tweensLateUpdateCount);
    systemLogs = logs;
}

void Tween::ResizeSlots(List& list, int capacity) {
    if (list.requiresActiveReorganization) Compact(list);
    TweenSlots slots(static_cast<size_t>(std::max({capacity, list.count, 0})));
    for (int i = 0; i < list.count; ++i) slots[static_cast<size_t>(i)] = std::move(list.tweens[static_cast<size_t>(i)]);
    list.tweens = std::move(slots);
}

void Tween::OnWake() {
    if (instance) return;  // a later engine stays passive
    instance = this;
    engine::Engine::Current().KeepAcrossLoads(gameObject());
}

// ---------------------------------------------------------------- properties

int Tween::UpdateFramesCount() { return Lists(0).framesCount; }
int Tween::FixedUpdateFramesCount() { return Lists(1).framesCount; }
int Tween::LateUpdateFramesCount() { return Lists(2).framesCount; }
const Tween::TweenSlots& Tween::UpdateTweens() { return Lists(0).tweens; }
const Tween::TweenSlots& Tween::FixedTweens() { return Lists(1).tweens; }
const Tween::TweenSlots& Tween::LateTweens() { return Lists(2).tweens; }

// ---------------------------------------------------------------- registration

void Tween::AddTween(const std::shared_ptr<TweenCase>& tween, UpdateMethod tweenType) {
    if (!tween) return;
    if (List* list = FindList(tweenType)) {
        if (tween->ActiveID != -1) {
            // A second slot for the same case would never be freed.
            engine::Log::Warning("[Tween]: A tween case that is already running was started again; ignored.");
            return;
        }
        if (list->count >= static_cast<int>(list->tweens.size())) Grow(*list);
        if (list->requiresActiveReorganization) Compact(*list);
        tween->IsActive = true;
        tween->ActiveID = list->count;
        list->maxActiveLookupID = list->count;
        list->tweens[static_cast<size_t>(list->count)] = tween;
        list->hasActive = true;
        ++list->count;
    }
    if (g_isActiveTweenCaseCollectionEnabled && g_activeTweenCaseCollection)
        g_activeTweenCaseCollection->AddTween(tween);
}

void Tween::Grow(List& list) {
    list.tweens.resize(list.tweens.size() + kGrowth);
    engine::Log::Warning(engine::Format(
        "[Tween]: The amount of the tweens ({0}) was adjusted. Current size - {1}. Change the default amount to "
        "prevent performance leak!",
        list.name, static_cast<int>(list.tweens.size())));
}

bool Tween::InSlot(const List& list, const TweenCase& tween) {
    // A case that never registered, or registered elsewhere, owns no slot here.
    const int id = tween.ActiveID;
    return id >= 0 && id < static_cast<int>(list.tweens.size()) && list.tweens[static_cast<size_t>(id)].get() == &tween;
}

void Tween::MarkForKilling(const std::shared_ptr<TweenCase>& tween) {
    if (!tween) return;
    if (List* list = FindList(tween->updateMethod)) {
        if (InSlot(*list, *tween))
            list->killingTweens.push_back({tween.get(), nullptr});
        else
            list->killingTweens.push_back({tween.get(), tween});
    }
}

void Tween::MarkForKilling(TweenCase& tween) {
    if (List* list = FindList(tween.updateMethod)) {
        if (InSlot(*list, tween))
            list->killingTweens.push_back({&tween, nullptr});
        else
            list->killingTweens.push_back({&tween, tween.Self()});
    }
}

void Tween::RemoveActiveTween(TweenCase* tween) {
    if (tween == nullptr) return;
    List* list = FindList(tween->updateMethod);
    if (list == nullptr || !InSlot(*list, *tween)) return;
    // Its slot is what kept a queued kill of it alive; the queue holds it now.
    for (std::vector<Killed>* queue : {&list->killingTweens, &list->removing})
        for (Killed& killed : *queue)
            if (killed.tween == tween && !killed.held) killed.held = list->tweens[static_cast<size_t>(tween->ActiveID)];
    FreeSlot(*list, *tween);
}

void Tween::FreeSlot(List& list, TweenCase& tween) {
    const int id = tween.ActiveID;
    std::shared_ptr<TweenCase> removed = std::move(list.tweens[static_cast<size_t>(id)]);
    removed->ActiveID = -1;
    list.requiresActiveReorganization = true;
    if (list.reorganizeFromID == -1 || list.reorganizeFromID > id) list.reorganizeFromID = id;
    --list.count;
    list.hasActive = list.count > 0;
    removed->ReleaseCallbacks();
}

void Tween::Compact(List& list) {
    if (list.count <= 0) {
        list.reorganizeFromID = -1;
        list.maxActiveLookupID = -1;
    } else if (list.reorganizeFromID == list.maxActiveLookupID) {
        --list.maxActiveLookupID;
        list.reorganizeFromID = -1;
    } else if (list.reorganizeFromID >= 0) {
        // Move every case above the lowest hole down over the holes, in order.
        int write = list.reorganizeFromID;
        int lastMoved = list.reorganizeFromID - 1;
        for (int read = list.reorganizeFromID + 1; read <= list.maxActiveLookupID; ++read) {
            std::shared_ptr<TweenCase>& slot = list.tweens[static_cast<size_t>(read)];
            if (!slot) continue;
            slot->ActiveID = write;
            list.tweens[static_cast<size_t>(write)] = std::move(slot);
            lastMoved = write;
            ++write;
        }
        list.maxActiveLookupID = lastMoved;
        list.reorganizeFromID = -1;
    }
    list.requiresActiveReorganization = false;
}

// ---------------------------------------------------------------- passes

void Tween::OnFrame() {
    if (!IsRunningEngine()) return;
    const engine::Engine::Clocks& clocks = engine().clocks();
    RunPass(Lists(0), clocks, engine::Time::deltaTime(), clocks.unscaledDeltaTime);
}

void Tween::OnPhysicsStep() {
    if (!IsRunningEngine()) return;
    // A physics step stands for fixedDeltaTime of game time, which is
    // fixedDeltaTime / timeScale of real time (no step runs at scale 0).
    const engine::Engine::Clocks& clocks = engine().clocks();
    const float step = clocks.fixedDeltaTime;
    const float scale = clocks.timeScale;
    RunPass(Lists(1), clocks, step, scale > 0.0f ? step / scale : step);
}

void Tween::OnLateFrame() {
    if (!IsRunningEngine()) return;
    const engine::Engine::Clocks& clocks = engine().clocks();
    RunPass(Lists(2), clocks, engine::Time::deltaTime(), clocks.unscaledDeltaTime);
}

void Tween::RunPass(List& list, const engine::Engine::Clocks& clocks, float scaledStep, float unscaledStep) {
    ++list.framesCount;
    if (!list.hasActive) return;
    if (list.requiresActiveReorganization) Compact(list);

    ++g_passDepth;
    // The count is read again at every index: cases started during the pass
    // run in it, after the others. One failing case must not stop the
    // others, nor fail again every pass: it is killed and the pass goes on
    // with the next one.
    int i = 0;
    TweenCase* tween = nullptr;
    while (i < list.count) {
        try {
            for (; i < list.count; ++i) {
                tween = list.tweens[static_cast<size_t>(i)].get();
                if (tween != nullptr) Advance(list, *tween, clocks, scaledStep, unscaledStep);
            }
        } catch (const std::exception& e) {
            engine::Log::Error(engine::Format("[Tween]: A tween case failed and was killed: {0}", e.what()));
            tween->QueueKill();
            ++i;
        } catch (...) {
            engine::Log::Error("[Tween]: A tween case failed and was killed.");
            tween->QueueKill();
            ++i;
        }
    }
    RemoveKilled(list);
    if (--g_passDepth == 0) {
        for (const std::shared_ptr<TweenCase>& removed : g_graveyard) removed->ReleaseCallbacks();
        g_graveyard.clear();
    }
}

inline void Tween::Advance(List& list, TweenCase& tween, const engine::Engine::Clocks& clocks, float scaledStep,
                           float unscaledStep) {
    if (!tween.alwaysValid && !tween.Validate()) {
        tween.QueueKill();
        return;
    }
    if (!tween.IsActive || tween.isPaused) return;
    // Read per case: a callback earlier in the pass may have stopped time.
    if (!tween.isUnscaled && clocks.timeScale == 0.0f) return;

    const float step = tween.isUnscaled ? unscaledStep : scaledStep;
    if (list.runsDelay && tween.delay > 0.0f && tween.delay > tween.currentDelay) {
        // The pass that uses up the delay does not advance the state.
        tween.UpdateDelay(step);
    } else {
        tween.UpdateState(step);
        tween.Invoke(step);
    }

    if (tween.isCompleted) {
        tween.DefaultComplete();
        tween.InvokeCompleteEvent();
        tween.QueueKill();
    }
}

void Tween::RemoveKilled(List& list) {
    if (list.killingTweens.empty()) return;
    list.removing.swap(list.killingTweens);
    // Last killed first. A case the list no longer holds (the lists were
    // emptied meanwhile) is left alone.
    for (auto it = list.removing.rbegin(); it != list.removing.rend(); ++it)
        if (InSlot(list, *it->tween)) FreeSlot(list, *it->tween);
    list.removing.clear();
}

// ---------------------------------------------------------------- entry points

// StartTween of the kinds that keep the base one, from the maker's own
// reference: the case need not look up its shared self.
std::shared_ptr<TweenCase> Tween::Register(std::shared_ptr<TweenCase> tween) {
    AddTween(tween, tween->updateMethod);
    return tween;
}

std::shared_ptr<TweenCase> Tween::DelayedCall(float delay, SimpleCallback callback, bool unscaledTime,
                                              UpdateMethod tweenType) {
    if (delay <= 0.0f) {
        if (callback.IsSet()) callback.Invoke();
        return nullptr;
    }
    auto tween = MakeCase<SystemTweenCases::Default>();
    tween->duration = delay;
    tween->isUnscaled = unscaledTime;
    tween->updateMethod = tweenType;
    tween->tweenCompleted = std::move(callback);
    return Register(std::move(tween));
}

std::shared_ptr<TweenCase> Tween::DoFloat(float startValue, float resultValue, float time, TweenFloatCallback callback,
                                          float delay, bool unscaledTime, UpdateMethod tweenType) {
    if (!callback) LogMissingCallback("DoFloat");
    auto tween = MakeCase<SystemTweenCases::Float>(startValue, resultValue, std::move(callback));
    tween->duration = time;
    tween->SetDelay(delay);
    tween->isUnscaled = unscaledTime;
    tween->updateMethod = tweenType;
    return Register(std::move(tween));
}

std::shared_ptr<TweenCase> Tween::DoColor(engine::Color startValue, engine::Color resultValue, float time,
                                          TweenColorCallback callback, bool unscaledTime, UpdateMethod tweenType) {
    if (!callback) LogMissingCallback("DoColor");
    auto tween = MakeCase<SystemTweenCases::ColorCase>(startValue, resultValue, std::move(callback));
    tween->duration = time;
    tween->isUnscaled = unscaledTime;
    tween->updateMethod = tweenType;
    return Register(std::move(tween));
}

std::shared_ptr<TweenCase> Tween::DoWaitForCondition(TweenConditionCallback callback, bool unscaledTime,
                                                     UpdateMethod tweenType) {
    if (!callback) LogMissingCallback("DoWaitForCondition");
    auto tween = MakeCase<SystemTweenCases::Condition>(std::move(callback));
    tween->isUnscaled = unscaledTime;
    tween->updateMethod = tweenType;
    return Register(std::move(tween));
}

std::shared_ptr<TweenCase> Tween::NextFrame(SimpleCallback callback, int framesOffset, bool unscaledTime,
                                            UpdateMethod updateMethod) {
    std::shared_ptr<SystemTweenCases::NextFrame> tween;
    switch (updateMethod) {
    case UpdateMethod::Update:
        tween = MakeCase<SystemTweenCases::UpdateNextFrame>(std::move(callback), framesOffset);
        break;
    case UpdateMethod::FixedUpdate:
        tween = MakeCase<SystemTweenCases::FixedUpdateNextFrame>(std::move(callback), framesOffset);
        break;
    case UpdateMethod::LateUpdate:
        tween = MakeCase<SystemTweenCases::LateUpdateNextFrame>(std::move(callback), framesOffset);
        break;
    default:
        return nullptr;
    }
    tween->isUnscaled = unscaledTime;
    return tween->StartTween();
}

// ---------------------------------------------------------------- whole lists

template <class F>
void Tween::ForEachRegistered(List& list, F&& action) {
    // Up to the highest occupied slot: between passes a case may sit above a
    // freed slot until the next compaction.
    const int last = std::min(list.maxActiveLookupID, static_cast<int>(list.tweens.size()) - 1);
    for (int i = 0; i <= last; ++i) {
        if (TweenCase* tween = list.tweens[static_cast<size_t>(i)].get()) action(*tween);
    }
}

void Tween::Pause(UpdateMethod tweenType) {
    if (List* list = FindList(tweenType)) ForEachRegistered(*list, [](TweenCase& t) { t.Pause(); });
}

void Tween::Resume(UpdateMethod tweenType) {
    if (List* list = FindList(tweenType)) ForEachRegistered(*list, [](TweenCase& t) { t.Resume(); });
}

void Tween::PauseAll() {
    for (UpdateMethod m : {UpdateMethod::Update, UpdateMethod::FixedUpdate, UpdateMethod::LateUpdate}) Pause(m);
}

void Tween::ResumeAll() {
    for (UpdateMethod m : {UpdateMethod::Update, UpdateMethod::FixedUpdate, UpdateMethod::LateUpdate}) Resume(m);
}

void Tween::Remove(UpdateMethod tweenType) {
    if (List* list = FindList(tweenType)) ForEachRegistered(*list, [](TweenCase& t) { t.QueueKill(); });
}

void Tween::RemoveAll() {
    for (UpdateMethod m : {UpdateMethod::Update, UpdateMethod::FixedUpdate, UpdateMethod::LateUpdate}) Remove(m);
}

// ---------------------------------------------------------------- collections

std::shared_ptr<TweenCaseCollection> Tween::BeginTweenCaseCollection() {
    g_isActiveTweenCaseCollectionEnabled = true;
    g_activeTweenCaseCollection = std::make_shared<TweenCaseCollection>();
    return g_activeTweenCaseCollection;
}

void Tween::EndTweenCaseCollection() {
    g_isActiveTweenCaseCollectionEnabled = false;
    g_activeTweenCaseCollection.reset();
}

// ---------------------------------------------------------------- routines

engine::RoutineHandle Tween::InvokeCoroutine(engine::Routine enumerator) {
    Tween* host = instance.get();
    if (host == nullptr) {
        engine::Log::Error("[Tween]: No tween engine is running; the routine was not started.");
        return {};
    }
    return host->StartRoutine(std::move(enumerator));
}

void Tween::StopCustomCoroutine(engine::RoutineHandle handle) {
    if (Tween* host = instance.get()) host->StopRoutine(handle);
}

void Tween::Reset() {
    DestroyObject();
    instance.reset();
    for (int index = 0; index < 3; ++index) {
        List& list = Lists(index);
        list.framesCount = 0;
        list.tweens = TweenSlots();
        list.removing.clear();
    }
    if (g_passDepth == 0) g_graveyard.clear();
    g_activeTweenCaseCollection.reset();
    g_isActiveTweenCaseCollectionEnabled = false;
}

void Tween::DestroyObject() {
    if (Tween* host = instance.get()) host->StopAllRoutines();
    for (int index = 0; index < 3; ++index) {
        List& list = Lists(index);
        for (std::shared_ptr<TweenCase>& slot : list.tweens) {
            if (!slot) continue;
            slot->ActiveID = -1;
            slot->IsActive = false;
            // A case still running in this pass keeps its callbacks until the
            // pass ends; any other lets go of them now, so that no callback
            // holding its own case (or a collection) keeps it alive.
            if (g_passDepth > 0)
                g_graveyard.push_back(std::move(slot));
            else
                slot->ReleaseCallbacks();
            slot.reset();
        }
        list.count = 0;
        list.hasActive = false;
        list.requiresActiveReorganization = false;
        list.reorganizeFromID = -1;
        list.maxActiveLookupID = -1;
        list.killingTweens.clear();
    }
}

namespace {

const engine::ResetHook kResetHook{"Tween", &Tween::Reset};

}  // namespace

}  // namespace Veltrane
