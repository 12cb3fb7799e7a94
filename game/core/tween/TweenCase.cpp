#include "game/core/tween/TweenCase.h"

#include <algorithm>

#include "game/core/tween/AnimationCurveEasingFunction.h"
#include "game/core/tween/Tween.h"

namespace Veltrane {

TweenCase::TweenCase() = default;

TweenCase::~TweenCase() = default;

std::shared_ptr<TweenCase> TweenCase::StartTween() {
    std::shared_ptr<TweenCase> self = Self();
    Tween::AddTween(self, updateMethod);
    return self;
}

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
    const int index = static_cast<int>(type);
    if (index < 0 || index >= Ease::TypeCount) {
        Ease::GetFunction(type);  // logs the unknown type
        type = Ease::Type::Linear;
    }
    easeType = type;
    easeFunction.reset();
    return Self();
}

std::shared_ptr<TweenCase> TweenCase::SetCurveEasing(engine::AnimationCurve curve) {
    easeFunction = std::make_shared<AnimationCurveEasingFunction>(std::move(curve));
    return Self();
}

std::shared_ptr<TweenCase> TweenCase::SetCustomEasing(std::shared_ptr<Ease::IEasingFunction> function) {
    // An empty function leaves the case easing linearly.
    easeType = Ease::Type::Linear;
    easeFunction = std::move(function);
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
    if (!isKilling) {
        IsActive = false;
        Tween::QueueKill(*this);
        isKilling = true;
    }
    return Self();
}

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

std::shared_ptr<TweenCase> TweenCase::Reset() {
    state = 0.0f;
    return Self();
}

void TweenCase::RunTimedCallbacks() {
    for (size_t i = 0; i < callbackData.size();) {
        if (callbackData[i].t > state) {
            ++i;
            continue;
        }
        // Taken out before the call: the callback may add timed callbacks.
        SimpleCallback callback = std::move(callbackData[i].callback);
        callbackData.erase(callbackData.begin() + static_cast<std::ptrdiff_t>(i));
        if (callback.IsSet()) callback.Invoke();
    }
}

void TweenCase::UpdateDelay(float deltaTime) { currentDelay += deltaTime; }

void TweenCase::InvokeCompleteEvent() {
    if (tweenCompleted.IsSet()) tweenCompleted.Invoke();
}

void TweenCase::ReleaseCallbacks() {
    // Exchanged rather than cleared: a callback that is running right now
    // (and any after it in the same call) still finishes.
    SimpleCallback released = std::exchange(tweenCompleted, SimpleCallback{});
    callbackData.clear();
}

}  // namespace Veltrane
