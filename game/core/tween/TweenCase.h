#pragma once

#include <algorithm>
#include <concepts>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "game/core/tween/Ease.h"
#include "game/core/tween/UpdateMethod.h"
#include "game/core/utils/SimpleCallback.h"

namespace Veltrane {

class Tween;

// One running step of the tween engine: a value moved from a start to an end
// over a duration through an easing curve, or a timed call. Cases are shared
// objects (always made with std::make_shared): the engine's list holds one
// while it runs and callers may keep it to kill or complete it. The setters
// return the case so that calls chain.
class TweenCase : public std::enable_shared_from_this<TweenCase> {
public:
    struct CallbackData {
        SimpleCallback callback;
        float t = 0.0f;
    };

    TweenCase();
    virtual ~TweenCase();
    TweenCase(const TweenCase&) = delete;
    TweenCase& operator=(const TweenCase&) = delete;

    // The slot in its list, -1 when not registered; and "registered and not
    // killed". Written by the engine.
    int ActiveID = -1;
    bool IsActive = false;

    // Registers the case in the list its update method names.
    virtual std::shared_ptr<TweenCase> StartTween();
    // False makes the engine kill the case without completing it.
    virtual bool Validate() = 0;
    // Applies the value of the current state.
    virtual void Invoke(float deltaTime) = 0;
    // Applies the exact end value, or the kind's own completion.
    virtual void DefaultComplete() = 0;

    std::shared_ptr<TweenCase> SetDelay(float delay);
    std::shared_ptr<TweenCase> SetDuration(float duration);
    std::shared_ptr<TweenCase> SetUnscaledMode(bool isUnscaled);
    // Choose the list before StartTween.
    std::shared_ptr<TweenCase> SetUpdateMethod(Veltrane::UpdateMethod updateMethod);
    std::shared_ptr<TweenCase> SetEasing(Ease::Type type);
    std::shared_ptr<TweenCase> SetCurveEasing(engine::AnimationCurve curve);
    std::shared_ptr<TweenCase> SetCustomEasing(std::shared_ptr<Ease::IEasingFunction> function);

    std::shared_ptr<TweenCase> OnComplete(const SimpleCallback& callback);
    template <class F>
    requires(std::invocable<F&> &&
             !std::is_base_of_v<engine::Event<>, std::decay_t<F>>) std::shared_ptr<TweenCase> OnComplete(F&& target) {
        tweenCompleted.Add(std::forward<F>(target));
        return Self();
    }
    // Runs the callback in the first pass whose state reaches t; never at t
    // at or above 1, since the completing pass skips timed callbacks.
    std::shared_ptr<TweenCase> OnTimeReached(float t, SimpleCallback callback);

    float Interpolate(float p) const { return easeFunction->Interpolate(p); }

    // Ends the case now, without its end value or callbacks; the slot is
    // freed at the end of its list's next pass. Killing twice is harmless.
    std::shared_ptr<TweenCase> Kill();
    // The next pass of its list completes the case, paused or delayed or not.
    std::shared_ptr<TweenCase> Complete();
    std::shared_ptr<TweenCase> Pause();
    std::shared_ptr<TweenCase> Resume();
    std::shared_ptr<TweenCase> Reset();

    // The engine's steps, also for components that drive a case by hand.
    // Inline: every running case takes one each pass.
    void UpdateState(float deltaTime) {
        // A case without length completes on its first step; dividing would
        // give 0/0 on a zero step and leave the state NaN for ever.
        state += duration > 0.0f ? std::min(deltaTime / duration, 1.0f) : 1.0f;
        if (state >= 1.0f) {
            isCompleted = true;
            return;
        }
        if (!callbackData.empty()) RunTimedCallbacks();
    }
    void UpdateDelay(float deltaTime) { currentDelay += deltaTime; }
    void InvokeCompleteEvent();

    float CurrentDelay() const { return currentDelay; }
    float Delay() const { return delay; }
    float State() const { return state; }
    Veltrane::UpdateMethod UpdateMethod() const { return updateMethod; }
    float Duration() const { return duration; }
    bool IsPaused() const { return isPaused; }
    bool IsUnscaled() const { return isUnscaled; }
    bool IsCompleted() const { return isCompleted; }
    bool IsKilling() const { return isKilling; }
    engine::GameObject* ParentObject() const { return parentObject.get(); }

protected:
    friend class Tween;

    std::shared_ptr<TweenCase> Self() { return shared_from_this(); }
    // Drops the callbacks once the case has left its list for good, so that
    // a callback holding the case (or a collection holding it) is no cycle.
    void ReleaseCallbacks();

    float currentDelay = 0.0f;
    float delay = 0.0f;
    float state = 0.0f;
    Veltrane::UpdateMethod updateMethod = Veltrane::UpdateMethod::Update;
    float duration = 0.0f;
    bool isPaused = false;
    bool isUnscaled = false;
    bool isCompleted = false;
    bool isKilling = false;
    // Set by kinds without a target object, whose Validate is always true:
    // the pass then need not ask.
    bool alwaysValid = false;
    // The curve asked every pass. The built-in curves live as long as the
    // process, so a case points at them without sharing them; a curve of its
    // own (an animation curve, a custom function) it also holds.
    const Ease::IEasingFunction* easeFunction = nullptr;
    std::shared_ptr<Ease::IEasingFunction> ownedEaseFunction;
    SimpleCallback tweenCompleted;
    engine::Ref<engine::GameObject> parentObject;
    std::vector<CallbackData> callbackData;

private:
    void RunTimedCallbacks();
    // Kill without handing out a reference, for the engine's own kills.
    void QueueKill();
};

}  // namespace Veltrane
