/*
 * Tween cases that drive callbacks instead of a component's property: a number, a colour, a
 * condition polled on each Invoke, a delay counted in passes, and a wait for a background
 * operation. The first two blend by progress and hand the value to their callback. The others get
 * an endless duration and finish by an explicit decision, taken in Invoke or by the condition's
 * callback. The next-frame cases must be started through their own StartTween, which fixes the
 * target pass before the base class starts them.
 */
#include "game/core/tween/SystemTweenCases.h"

#include <limits>

#include "engine/platform/Log.h"
#include "game/core/tween/Tween.h"

namespace Veltrane {
namespace {

// Waits and next-frame calls never reach their end by time.
constexpr float kEndless = std::numeric_limits<float>::max();

}  // namespace

// ---------------------------------------------------------------- Float

SystemTweenCases::Float::Float(float start, float result, TweenFloatCallback cb)
    : startValue(start), resultValue(result), callback(std::move(cb)) {
    alwaysValid = true;
}

void SystemTweenCases::Float::Invoke(float) {
    // Not clamped, so an easing that overshoots is passed on: from 10 to 20 at eased progress
    // 1.375 the callback gets 23.75.
    if (callback) callback(startValue + (resultValue - startValue) * Interpolate(state));
}

void SystemTweenCases::Float::DefaultComplete() {
    // Hands over the exact result, free of rounding or of progress slightly past 1.
    if (callback) callback(resultValue);
}

// ---------------------------------------------------------------- ColorCase

SystemTweenCases::ColorCase::ColorCase(engine::Color start, engine::Color result, TweenColorCallback cb)
    : startValue(start), resultValue(result), callback(std::move(cb)) {
    alwaysValid = true;
}

void SystemTweenCases::ColorCase::Invoke(float) {
    // Unclamped for the same reason as Float, so channels can leave their usual range for a
    // moment.
    if (callback) callback(engine::Color::LerpUnclamped(startValue, resultValue, Interpolate(state)));
}

void SystemTweenCases::ColorCase::DefaultComplete() {
    if (callback) callback(resultValue);
}

// ---------------------------------------------------------------- Condition

SystemTweenCases::Condition::Condition(TweenConditionCallback cb) : callback(std::move(cb)) {
    duration = kEndless;
    alwaysValid = true;
}

void SystemTweenCases::Condition::Invoke(float) {
    // The callback receives the case itself by reference, which is how it can end the wait once
    // its condition holds.
    if (callback) callback(*this);
}

// ---------------------------------------------------------------- NextFrame

SystemTweenCases::NextFrame::NextFrame(SimpleCallback cb, int offset) : callback(std::move(cb)), framesOffset(offset) {
    duration = kEndless;
    alwaysValid = true;
}

void SystemTweenCases::NextFrame::Invoke(float) {
    if (CheckFrameState()) Complete();
}

void SystemTweenCases::NextFrame::DefaultComplete() {
    if (callback.IsSet()) callback.Invoke();
}

// The target is stored before the case starts, since CheckFrameState compares against it. With the
// counter at 100 and an offset of 1 the target is 101. The qualified call reaches the base
// version; dispatching to the derived StartTween would lead straight back here.
std::shared_ptr<TweenCase> SystemTweenCases::NextFrame::StartFromCounter(int passCounter) {
    targetFrame = passCounter + framesOffset;
    return TweenCase::StartTween();
}

SystemTweenCases::UpdateNextFrame::UpdateNextFrame(SimpleCallback cb, int offset) : NextFrame(std::move(cb), offset) {
    // The update method, the counter read in StartTween and the one read in CheckFrameState must
    // name the same loop, or the offset would be measured against the wrong passes.
    updateMethod = Veltrane::UpdateMethod::Update;
}
std::shared_ptr<TweenCase> SystemTweenCases::UpdateNextFrame::StartTween() {
    return StartFromCounter(Tween::UpdateFramesCount());
}
// At or beyond, not equal, so a check that first happens after the target pass still fires.
bool SystemTweenCases::UpdateNextFrame::CheckFrameState() const { return Tween::UpdateFramesCount() >= targetFrame; }

SystemTweenCases::FixedUpdateNextFrame::FixedUpdateNextFrame(SimpleCallback cb, int offset)
    : NextFrame(std::move(cb), offset) {
    updateMethod = Veltrane::UpdateMethod::FixedUpdate;
}
std::shared_ptr<TweenCase> SystemTweenCases::FixedUpdateNextFrame::StartTween() {
    return StartFromCounter(Tween::FixedUpdateFramesCount());
}
bool SystemTweenCases::FixedUpdateNextFrame::CheckFrameState() const {
    return Tween::FixedUpdateFramesCount() >= targetFrame;
}

SystemTweenCases::LateUpdateNextFrame::LateUpdateNextFrame(SimpleCallback cb, int offset)
    : NextFrame(std::move(cb), offset) {
    updateMethod = Veltrane::UpdateMethod::LateUpdate;
}
std::shared_ptr<TweenCase> SystemTweenCases::LateUpdateNextFrame::StartTween() {
    return StartFromCounter(Tween::LateUpdateFramesCount());
}
bool SystemTweenCases::LateUpdateNextFrame::CheckFrameState() const {
    return Tween::LateUpdateFramesCount() >= targetFrame;
}

// ---------------------------------------------------------------- async operation

SystemTweenCases::AsyncOperationTweenCase::AsyncOperationTweenCase(std::shared_ptr<engine::AsyncOperation> op,
                                                                   SimpleCallback cb)
    : operation(std::move(op)), callback(std::move(cb)) {
    duration = kEndless;
    isUnscaled = true;
}

void SystemTweenCases::AsyncOperationTweenCase::Invoke(float) {
    // Relies on a non-null operation, which OnCompleted checks before it builds the case. An
    // operation that has already finished completes on the first Invoke.
    if (operation->progress() >= 1.0f) Complete();
}

void SystemTweenCases::AsyncOperationTweenCase::DefaultComplete() {
    if (callback.IsSet()) callback.Invoke();
}

// With no operation the result is null and the callback does not run, so callers must test the
// result before chaining on it.
std::shared_ptr<TweenCase> SystemTweenCases::OnCompleted(std::shared_ptr<engine::AsyncOperation> asyncOperation,
                                                         SimpleCallback callback) {
    if (!asyncOperation) {
        engine::Log::Error("[Tween]: OnCompleted needs a background operation to wait for.");
        return nullptr;
    }
    return std::make_shared<AsyncOperationTweenCase>(std::move(asyncOperation), std::move(callback))->StartTween();
}

}  // namespace Veltrane
