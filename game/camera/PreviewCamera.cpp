/*
 * Runs camera previews one at a time as a chain of delayed calls, with all state static and
 * shared. Focus starts a request or queues it; Start, OnFocused, OnFreezeTimeEnded and OnFinished
 * each invoke one callback, and all but the last schedule the next step in mainTweenCase. With a
 * freeze time of 2 the chain lasts 1 + 2 + 1 = 4 seconds. OnFinished then starts the oldest
 * waiting request.
 */
#include "game/camera/PreviewCamera.h"

#include "engine/core/ResetRegistry.h"
#include "engine/platform/Log.h"
#include "game/control/Control.h"
#include "game/core/tween/Tween.h"
#include "game/core/tween/TweenCase.h"

namespace Veltrane {

bool PreviewCamera::isActive = false;
std::deque<PreviewCamera::CameraCase> PreviewCamera::waitingCases;
std::optional<PreviewCamera::CameraCase> PreviewCamera::frozenCase;
std::shared_ptr<TweenCase> PreviewCamera::mainTweenCase;

std::optional<engine::Vector3> PreviewCamera::CurrentTarget() {
    if (!isActive || !frozenCase) return std::nullopt;
    return frozenCase->targetPosition;
}

void PreviewCamera::Focus(engine::Vector3 targetPosition, float freezeTime, SimpleCallback onStart,
                          SimpleCallback onFocused, SimpleCallback onFreezeTimeEnded, SimpleCallback onFinished,
                          bool debug) {
    // The debug path never touches the queue or the running case: onStart runs now, the other
    // callbacks together on the next frame.
    if (debug) {
        onStart.Invoke();
        Tween::NextFrame([onFocused, onFreezeTimeEnded, onFinished]() mutable {
            onFocused.Invoke();
            onFreezeTimeEnded.Invoke();
            onFinished.Invoke();
            Control::EnableMovementControl();
        });
        return;
    }
    CameraCase cameraCase(targetPosition, freezeTime, std::move(onStart), std::move(onFocused),
                          std::move(onFreezeTimeEnded), std::move(onFinished));
    if (isActive) {
        waitingCases.push_back(std::move(cameraCase));
        return;
    }
    Start(std::move(cameraCase));
}

void PreviewCamera::Start(CameraCase cameraCase) {
    isActive = true;
    Control::DisableMovementControl();
    frozenCase = std::move(cameraCase);
    engine::Log::Info("[PreviewCamera]: shows the player a target");
    frozenCase->onStart.Invoke();
    mainTweenCase = Tween::DelayedCall(kFlightSeconds, [] { OnFocused(); });
}

void PreviewCamera::OnFocused() {
    if (!frozenCase) return;
    frozenCase->onFocused.Invoke();
    mainTweenCase = Tween::DelayedCall(frozenCase->freezeTime, [] { OnFreezeTimeEnded(); });
}

void PreviewCamera::OnFreezeTimeEnded() {
    if (!frozenCase) return;
    frozenCase->onFreezeTimeEnded.Invoke();
    mainTweenCase = Tween::DelayedCall(kFlightSeconds, [] { OnFinished(); });
}

void PreviewCamera::OnFinished() {
    if (!frozenCase) return;
    // Moved out first, because the reset below would destroy the onFinished callback that still
    // has to run.
    CameraCase finished = std::move(*frozenCase);
    frozenCase.reset();
    mainTweenCase.reset();
    isActive = false;
    Control::EnableMovementControl();
    finished.onFinished.Invoke();
    if (waitingCases.empty()) return;
    CameraCase next = std::move(waitingCases.front());
    waitingCases.pop_front();
    Start(std::move(next));
}

void PreviewCamera::Cancel() {
    // Read before Reset clears it, so that cancelling while idle leaves the movement controls as
    // they were.
    const bool wasActive = isActive;
    Reset();
    if (!wasActive) return;
    engine::Log::Info("[PreviewCamera]: the preview is cut short");
    Control::EnableMovementControl();
}

// Invokes no callback and leaves the controls alone; Cancel adds that part. Killing the pending
// step stops the chain.
void PreviewCamera::Reset() {
    if (mainTweenCase) mainTweenCase->Kill();
    mainTweenCase.reset();
    isActive = false;
    waitingCases.clear();
    frozenCase.reset();
}

namespace {

const engine::ResetHook kResetHook{"PreviewCamera", &PreviewCamera::Reset};

}  // namespace

}  // namespace Veltrane
