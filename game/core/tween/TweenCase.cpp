/*
 * Holds the state of one tween and leaves the stepping to the engine. Setters store settings and
 * return the case for chaining, and StartTween then registers it in the list chosen by
 * updateMethod. Kill and Complete mostly set flags that later passes act on. Timed callbacks run
 * from UpdateState, while completion callbacks wait for InvokeCompleteEvent.
 */
#include "game/core/tween/TweenCase.h"

#include <algorithm>

#include "game/core/tween/AnimationCurveEasingFunction.h"
#include "game/core/tween/Tween.h"

namespace Veltrane {

TweenCase::TweenCase() : easeFunction(Ease::GetFunction(Ease::Type::Linear).get()) {}

TweenCase::~TweenCase() = default;

std::shared_ptr<TweenCase> TweenCase::StartTween() {
    std::shared_ptr<TweenCase> self = Self();
    Tween::AddTween(self, updateMethod);
    return self;
}

// Zeroes the elapsed delay too, so the wait starts over.
std::shared_ptr<TweenCase> TweenCase::SetDelay(float value) {
    delay = value;
    currentDelay = 0.0f;
    return Self();
}

std::shared_ptr<TweenCase> TweenCase::SetDuration(float value) {
    duration = value;
    return Self();
}

std::shared_ptr<TweenCase> TweenCase::SetUnscaledMode(bool value) {
    isUnscaled = value;
    return Self();
}

std::shared_ptr<TweenCase> TweenCase::SetUpdateMethod(Veltrane::UpdateMethod value) {
    updateMethod = value;
    return Self();
}

std::shared_ptr<TweenCase> TweenCase::SetEasing(Ease::Type type) {
    easeFunction = Ease::GetFunction(type).get();
    // The pointer already names a built-in curve here, so freeing the owned one leaves nothing
    // dangling.
    ownedEaseFunction.reset();
    return Self();
}

std::shared_ptr<TweenCase> TweenCase::SetCurveEasing(engine::AnimationCurve curve) {
    ownedEaseFunction = std::make_shared<AnimationCurveEasingFunction>(std::move(curve));
    easeFunction = ownedEaseFunction.get();
    return Self();
}

std::shared_ptr<TweenCase> TweenCase::SetCustomEasing(std::shared_ptr<Ease::IEasingFunction> function) {
    // An empty function would leave the case with nothing to ask.
    if (!function) return SetEasing(Ease::Type::Linear);
    ownedEaseFunction = std::move(function);
    easeFunction = ownedEaseFunction.get();
    return Self();
}

std::shared_ptr<TweenCase> TweenCase::OnComplete(const SimpleCallback& callback) {
    if (callback.IsSet()) tweenCompleted.Add([target = callback]() mutable { target.Invoke(); });
    return Self();
}

std::shared_ptr<TweenCase> TweenCase::OnTimeReached(float t, SimpleCallback callback) {
    callbackData.push_back(CallbackData{std::move(callback), t});
    return Self();
}

std::shared_ptr<TweenCase> TweenCase::Kill() {
    // Taken first, so the case outlives the call even if other holders let go.
    std::shared_ptr<TweenCase> self = Self();
    QueueKill();
    return self;
}

void TweenCase::QueueKill() {
    if (isKilling) return;
    IsActive = false;
    Tween::MarkForKilling(*this);
    isKilling = true;
}

// Runs no callbacks itself; unpausing lets the next pass finish the case.
std::shared_ptr<TweenCase> TweenCase::Complete() {
    isPaused = false;
    state = 1.0f;
    isCompleted = true;
    return Self();
}

std::shared_ptr<TweenCase> TweenCase::Pause() {
    isPaused = true;
    return Self();
}

std::shared_ptr<TweenCase> TweenCase::Resume() {
    isPaused = false;
    return Self();
}

// Rewinds state only: elapsed delay and the completed flag stay, and timed callbacks that already
// ran are gone.
std::shared_ptr<TweenCase> TweenCase::Reset() {
    state = 0.0f;
    return Self();
}

// Due callbacks run in the order added, not by t. With state 0.45 and entries at 0.2, 0.5 and 0.4,
// the first and third run and 0.5 stays.
void TweenCase::RunTimedCallbacks() {
    for (size_t i = 0; i < callbackData.size();) {
        if (callbackData[i].t > state) {
            ++i;
            continue;
        }
        // Taken out before the call: the callback may add timed callbacks.
        SimpleCallback callback = std::move(callbackData[i].callback);
        // The next entry slides into slot i, so i does not advance.
        callbackData.erase(callbackData.begin() + static_cast<std::ptrdiff_t>(i));
        if (callback.IsSet()) callback.Invoke();
    }
}

void TweenCase::InvokeCompleteEvent() {
    if (tweenCompleted.IsSet()) tweenCompleted.Invoke();
}

void TweenCase::ReleaseCallbacks() {
    // Exchanged rather than cleared: a callback that is running right now
    // (and any after it in the same call) still finishes.
    SimpleCallback released = std::exchange(tweenCompleted, SimpleCallback{});
    // Clearing during a timed callback is fine: the running one was moved to a local, and the loop
    // rereads the size.
    callbackData.clear();
}

}  // namespace Veltrane
