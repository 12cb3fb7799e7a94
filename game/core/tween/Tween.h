#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "game/core/tween/SystemTweenCases.h"
#include "game/core/tween/TweenCase.h"
#include "game/core/tween/TweenCaseCollection.h"
#include "game/core/tween/UpdateMethod.h"
#include "game/core/utils/SimpleCallback.h"

namespace Veltrane {

// The tween engine. Cases live in three process-wide lists, one per moment of
// the frame loop (frame, physics step, late frame); the running engine's
// component advances each list once per such moment. The component also hosts
// the framework's routines, which thereby survive scene changes.
class Tween : public engine::Component {
public:
    using TweenSlots = std::vector<std::shared_ptr<TweenCase>>;

    // The running engine: the first one that wakes.
    static engine::Ref<Tween> instance;
    // Verbose logging, as the start-up module hands it over.
    bool systemLogs = false;

    // Makes the three slot arrays. Cases already registered are kept (the
    // capacity then never drops below their number).
    void Initialise(int tweensUpdateCount, int tweensFixedUpdateCount, int tweensLateUpdateCount, bool systemLogs);

    static int UpdateFramesCount();
    static int FixedUpdateFramesCount();
    static int LateUpdateFramesCount();
    static const TweenSlots& UpdateTweens();
    static const TweenSlots& FixedTweens();
    static const TweenSlots& LateTweens();

    // Registers a case (StartTween calls this); a list value other than the
    // three registers nothing.
    static void AddTween(const std::shared_ptr<TweenCase>& tween, UpdateMethod tweenType);

    // A delay of 0 or less calls back at once and returns none.
    static std::shared_ptr<TweenCase> DelayedCall(float delay, SimpleCallback callback, bool unscaledTime = false,
                                                  UpdateMethod tweenType = UpdateMethod::Update);
    static std::shared_ptr<TweenCase> DoFloat(float startValue, float resultValue, float time,
                                              TweenFloatCallback callback, float delay = 0.0f,
                                              bool unscaledTime = false, UpdateMethod tweenType = UpdateMethod::Update);
    static std::shared_ptr<TweenCase> DoColor(engine::Color startValue, engine::Color resultValue, float time,
                                              TweenColorCallback callback, bool unscaledTime = false,
                                              UpdateMethod tweenType = UpdateMethod::Update);
    // Asks the callback every pass; the wait ends when someone completes or
    // kills the case.
    static std::shared_ptr<TweenCase> DoWaitForCondition(TweenConditionCallback callback, bool unscaledTime = false,
                                                         UpdateMethod tweenType = UpdateMethod::Update);
    // Calls back in the first pass of the list whose counter reaches today's
    // counter plus the offset: from inside the list's own pass, offset 1 is
    // the next pass. Another list value starts nothing and returns none.
    static std::shared_ptr<TweenCase> NextFrame(SimpleCallback callback, int framesOffset = 1,
                                                bool unscaledTime = false,
                                                UpdateMethod updateMethod = UpdateMethod::Update);

    static void Pause(UpdateMethod tweenType);
    static void Resume(UpdateMethod tweenType);
    static void PauseAll();
    static void ResumeAll();
    // Kills every case of the list (or of all three). Safe from a case's own
    // callback: the rest of the pass skips the killed cases.
    static void Remove(UpdateMethod tweenType);
    static void RemoveAll();

    static void MarkForKilling(const std::shared_ptr<TweenCase>& tween);
    static void RemoveActiveTween(TweenCase* tween);

    // Newly started cases join the returned collection until the end call.
    static std::shared_ptr<TweenCaseCollection> BeginTweenCaseCollection();
    static void EndTweenCaseCollection();

    // Routines on the running engine's component; without one, logged and none.
    static engine::RoutineHandle InvokeCoroutine(engine::Routine enumerator);
    static void StopCustomCoroutine(engine::RoutineHandle handle);

    // Stops the engine's routines and empties the three lists.
    static void DestroyObject();
    // Forgets everything, as a new process would start (the reset registry).
    static void Reset();

protected:
    void OnWake() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnLateFrame() override;

private:
    friend class TweenCase;
    struct List;
    struct Killed;
    static List* FindList(UpdateMethod method);
    static List& Lists(int index);
    static void Grow(List& list);
    static void Compact(List& list);
    static void ResizeSlots(List& list, int capacity);
    static void RunPass(List& list, const engine::Engine::Clocks& clocks, float scaledStep, float unscaledStep);
    static void Advance(List& list, TweenCase& tween, const engine::Engine::Clocks& clocks, float scaledStep,
                        float unscaledStep);
    static void RemoveKilled(List& list);
    static bool InSlot(const List& list, const TweenCase& tween);
    static void FreeSlot(List& list, TweenCase& tween);
    // Queues a kill from the case itself (Kill, and the engine's own kills).
    static void MarkForKilling(TweenCase& tween);
    static std::shared_ptr<TweenCase> Register(std::shared_ptr<TweenCase> tween);
    template <class F>
    static void ForEachRegistered(List& list, F&& action);
    bool IsRunningEngine() const { return instance.get() == this; }
};

}  // namespace Veltrane
