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

// One list of cases. Slots [0, count) are filled in order of registration
// after a compaction; kills only queue the case, and the slots are freed at
// the end of the list's pass, so a pass never searches or allocates.
struct Tween::List {
    constexpr List(const char* listName, bool delayPhase) : name(listName), runsDelay(delayPhase) {}

    const char* name;  // as the growth warning names the list
    bool runsDelay;  // only the frame list runs a delay phase
    int framesCount = 0;
    TweenSlots tweens;
    int count = 0;
    bool hasActive = false;
    bool requiresActiveReorganization = false;
    int reorganizeFromID = -1;
    int maxActiveLookupID = -1;
    // Cases killed while sitting in one of this list's slots: the slot keeps
    // them alive until they are removed, so a bare pointer does. A slot freed
    // any other way moves its killed case to the held list first.
    std::vector<TweenCase*> killingTweens;
    // Cases killed without a slot here, or queued from outside: held on.
    std::vector<std::shared_ptr<TweenCase>> killingHeld;
    // Spare buffers swapped with the killing lists at the end of a pass, so
    // kills made while the slots are freed land in fresh lists.
    std::vector<TweenCase*> removing;
    std::vector<std::shared_ptr<TweenCase>> removingHeld;
};

namespace {

constexpr int kGrowth = 50;

// Cases emptied out of the lists while a pass is running stay alive until the
// pass is over: the pass may still be inside one of them.
int g_passDepth = 0;
std::vector<std::shared_ptr<TweenCase>> g_graveyard;

std::shared_ptr<TweenCaseCollection> g_activeTweenCaseCollection;
bool g_isActiveTweenCaseCollectionEnabled = false;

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
    // Made at compile time, so that no call has to check it was made.
    static constinit std::array<List, 3> lists = {List("update", true), List("fixed", false), List("late", false)};
    return lists[static_cast<size_t>(index)];
}

Tween::List* Tween::FindList(UpdateMethod method) {
    // The numeric values of UpdateMethod index the array directly, so the order in Lists must
    // match the enum. Any other value gives null, which the callers treat as nothing to do.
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

// Holes are closed first because only slots [0, count) are carried over; a case sitting above a
// hole would be lost. Asking for 10 slots while 30 cases run gives 30, and a negative capacity
// counts as 0.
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
// These three return the live slot array, empty slots included. Growth or Initialise can move its
// storage, so don't hold iterators or element references across a registration.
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
        // The order matters: the list grows only when each slot is taken, and the holes must be
        // closed before count is used as an index. With slots 0 and 2 occupied, count is 2, and
        // writing there without compaction would overwrite a running case.
        if (list->count >= static_cast<int>(list->tweens.size())) Grow(*list);
        if (list->requiresActiveReorganization) Compact(*list);
        tween->IsActive = true;
        tween->ActiveID = list->count;
        list->maxActiveLookupID = list->count;
        list->tweens[static_cast<size_t>(list->count)] = tween;
        list->hasActive = true;
        ++list->count;
    }
    // This also runs for a list value that registered nothing, while a second start of a running
    // case has already returned above and isn't added again.
    if (g_isActiveTweenCaseCollectionEnabled && g_activeTweenCaseCollection)
        g_activeTweenCaseCollection->AddTween(tween);
}

// New slots are null. Growing during a pass is possible because RunPass indexes the vector afresh
// each time and holds a pointer to the case, not to its slot.
void Tween::Grow(List& list) {
    list.tweens.resize(list.tweens.size() + kGrowth);
    engine::Log::Warning(engine::Format(
        "[Tween]: The amount of the tweens ({0}) was adjusted. Current size - {1}. Change the default amount to "
        "prevent performance leak!",
        list.name, static_cast<int>(list.tweens.size())));
}

void Tween::MarkForKilling(const std::shared_ptr<TweenCase>& tween) {
    if (!tween) return;
    if (List* list = FindList(tween->updateMethod)) list->killingHeld.push_back(tween);
}

void Tween::QueueKill(TweenCase& tween) {
    List* list = FindList(tween.updateMethod);
    if (list == nullptr) return;
    const int id = tween.ActiveID;
    if (id >= 0 && id < static_cast<int>(list->tweens.size()) && list->tweens[static_cast<size_t>(id)].get() == &tween)
        list->killingTweens.push_back(&tween);
    else
        list->killingHeld.push_back(tween.shared_from_this());
}

void Tween::RemoveActiveTween(TweenCase* tween) {
    std::shared_ptr<TweenCase> removed = TakeSlot(tween);
    // Its kill may have queued it by a bare pointer that only the slot kept
    // valid: held on until the killing list is worked off.
    if (removed && removed->isKilling) FindList(removed->updateMethod)->killingHeld.push_back(std::move(removed));
}

std::shared_ptr<TweenCase> Tween::TakeSlot(TweenCase* tween) {
    if (tween == nullptr) return nullptr;
    List* list = FindList(tween->updateMethod);
    const int id = tween->ActiveID;
    // A case that never registered, or registered elsewhere, owns no slot here.
    if (list == nullptr || id < 0 || id >= static_cast<int>(list->tweens.size()) ||
        list->tweens[static_cast<size_t>(id)].get() != tween) {
        return nullptr;
    }
    std::shared_ptr<TweenCase> removed = std::move(list->tweens[static_cast<size_t>(id)]);
    removed->ActiveID = -1;
    list->requiresActiveReorganization = true;
    if (list->reorganizeFromID == -1 || list->reorganizeFromID > id) list->reorganizeFromID = id;
    --list->count;
    list->hasActive = list->count > 0;
    removed->ReleaseCallbacks();
    return removed;
}

// Restores the rule that cases fill slots [0, count) in order. For A, hole, C, hole, E it starts
// at 1 with a highest slot of 4, moves C to 1 and E to 2, and ends with a highest slot of 2, so
// the next case goes into slot 3.
void Tween::Compact(List& list) {
    if (list.count <= 0) {
        list.reorganizeFromID = -1;
        list.maxActiveLookupID = -1;
    } else if (list.reorganizeFromID == list.maxActiveLookupID) {
        // The only hole is the top slot, so nothing has to move.
        --list.maxActiveLookupID;
        list.reorganizeFromID = -1;
    } else if (list.reorganizeFromID >= 0) {
        // Move every case above the lowest hole down over the holes, in order.
        int write = list.reorganizeFromID;
        // Starts just below the hole in case nothing lies above it: with slots 3 and 4 freed at
        // the top, no case moves and the highest slot becomes 2.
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
    // A component other than the running one does nothing here, so a second one in the scene can't
    // advance the list twice per frame.
    if (IsRunningEngine()) RunPass(Lists(0), engine::Time::deltaTime(), engine::Time::unscaledDeltaTime());
}

void Tween::OnPhysicsStep() {
    if (!IsRunningEngine()) return;
    // A physics step stands for fixedDeltaTime of game time, which is
    // fixedDeltaTime / timeScale of real time (no step runs at scale 0).
    const float step = engine::Time::fixedDeltaTime();
    const float scale = engine::Time::timeScale();
    // At time scale 0.5 a step of 0.02 gives unscaled cases 0.04. The test avoids dividing by
    // zero.
    RunPass(Lists(1), step, scale > 0.0f ? step / scale : step);
}

void Tween::OnLateFrame() {
    if (IsRunningEngine()) RunPass(Lists(2), engine::Time::deltaTime(), engine::Time::unscaledDeltaTime());
}

void Tween::RunPass(List& list, float scaledStep, float unscaledStep) {
    ++list.framesCount;
    if (!list.hasActive) return;
    if (list.requiresActiveReorganization) Compact(list);

    // Looked up once, read at every case: a callback that stops time stops
    // the cases after it in the same pass.
    const float& timeScale = engine::Engine::Current().clocks().timeScale;
    ++g_passDepth;
    // The count is read again at every index: cases started during the pass
    // run in it, after the others. One handler covers the whole run; after a
    // failure the run goes on with the next case.
    int i = 0;
    while (i < list.count) {
        TweenCase* tween = nullptr;
        try {
            for (; i < list.count; ++i) {
                tween = list.tweens[static_cast<size_t>(i)].get();
                if (tween != nullptr) Advance(list, *tween, scaledStep, unscaledStep, timeScale);
            }
        } catch (const std::exception& e) {
            // One failing case must not stop the others, nor fail again
            // every pass.
            engine::Log::Error(engine::Format("[Tween]: A tween case failed and was killed: {0}", e.what()));
            tween->Kill();
            ++i;
        } catch (...) {
            engine::Log::Error("[Tween]: A tween case failed and was killed.");
            tween->Kill();
            ++i;
        }
    }
    RemoveKilled(list);
    if (--g_passDepth == 0) {
        for (const std::shared_ptr<TweenCase>& removed : g_graveyard) removed->ReleaseCallbacks();
        g_graveyard.clear();
    }
}

inline void Tween::Advance(List& list, TweenCase& tween, float scaledStep, float unscaledStep, const float& timeScale) {
    if (!tween.Validate()) {
        tween.Kill();
        return;
    }
    if (!tween.IsActive || tween.isPaused) return;
    if (!tween.isUnscaled && timeScale == 0.0f) return;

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
        tween.Kill();
    }
}

void Tween::RemoveKilled(List& list) {
    if (list.killingTweens.empty() && list.killingHeld.empty()) return;
    list.removing.swap(list.killingTweens);
    list.removingHeld.swap(list.killingHeld);
    // Last killed first; a freed case may go at once, nothing still queued
    // depends on it.
    for (auto it = list.removing.rbegin(); it != list.removing.rend(); ++it) TakeSlot(*it);
    for (auto it = list.removingHeld.rbegin(); it != list.removingHeld.rend(); ++it) TakeSlot(it->get());
    list.removing.clear();
    list.removingHeld.clear();
}

std::shared_ptr<TweenCase> Tween::Register(std::shared_ptr<TweenCase> tween) {
    // The engine's own kinds start as StartTween would, without asking the
    // case again for the shared pointer at hand.
    AddTween(tween, tween->updateMethod);
    return tween;
}

// ---------------------------------------------------------------- entry points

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
    tween->delay = delay;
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

// Affects only the cases registered now; later ones start unpaused. A paused case also stops
// counting its delay.
void Tween::Pause(UpdateMethod tweenType) {
    if (List* list = FindList(tweenType)) ForEachRegistered(*list, [](TweenCase& t) { t.Pause(); });
}

// Clears the pause of each registered case, including one that was paused individually.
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
    // Kill only queues, so no slot changes during the walk. Completion callbacks do not run.
    if (List* list = FindList(tweenType)) ForEachRegistered(*list, [](TweenCase& t) { t.Kill(); });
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
        list.removingHeld.clear();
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
        list.killingHeld.clear();
    }
}

namespace {

// Constructed during static initialisation, which hands Reset to the registry without any call
// from the tween code.
const engine::ResetHook kResetHook{"Tween", &Tween::Reset};

}  // namespace

}  // namespace Veltrane
