#pragma once

#include <deque>
#include <memory>
#include <optional>

#include "engine/math/Vector3.h"
#include "game/core/utils/SimpleCallback.h"

namespace Veltrane {

class TweenCase;

// Shows the player a target for a moment: the camera flies to it, holds for
// the request's freeze time and flies back. Movement input is off for the
// whole preview; requests made meanwhile wait and run in arrival order.
class PreviewCamera {
public:
    static constexpr float kFlightSeconds = 1.0f;

    // One preview request.
    class CameraCase {
    public:
        CameraCase(engine::Vector3 target, float freeze, SimpleCallback start, SimpleCallback focused,
                   SimpleCallback freezeTimeEnded, SimpleCallback finished)
            : targetPosition(target),
              freezeTime(freeze),
              onStart(std::move(start)),
              onFocused(std::move(focused)),
              onFreezeTimeEnded(std::move(freezeTimeEnded)),
              onFinished(std::move(finished)) {}

        engine::Vector3 targetPosition;
        float freezeTime = 0.0f;
        SimpleCallback onStart;
        SimpleCallback onFocused;
        SimpleCallback onFreezeTimeEnded;
        SimpleCallback onFinished;
    };

    static bool IsActive() { return isActive; }
    static std::size_t WaitingCount() { return waitingCases.size(); }
    // Where the camera looks while a preview runs; none when idle.
    static std::optional<engine::Vector3> CurrentTarget();
    // How long the running preview holds on its target; 0 when idle.
    static float CurrentFreezeTime() { return frozenCase ? frozenCase->freezeTime : 0.0f; }

    static void Focus(engine::Vector3 targetPosition, float freezeTime, SimpleCallback onStart = {},
                      SimpleCallback onFocused = {}, SimpleCallback onFreezeTimeEnded = {},
                      SimpleCallback onFinished = {}, bool debug = false);

    // Ends the running preview and drops the waiting ones, without their
    // callbacks, and gives the player the controls back: a world unload
    // removes every tween, the preview's own steps with them.
    static void Cancel();

    static void Reset();

private:
    static void Start(CameraCase cameraCase);
    static void OnFocused();
    static void OnFreezeTimeEnded();
    static void OnFinished();

    static bool isActive;
    static std::deque<CameraCase> waitingCases;
    static std::optional<CameraCase> frozenCase;
    static std::shared_ptr<TweenCase> mainTweenCase;
};

}  // namespace Veltrane
