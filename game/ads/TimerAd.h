#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

// The countdown to the next ad break: it runs down its interval in game time
// (so it stands still while the game is paused) and, at zero, opens the
// break's panel unless ads are removed; then it starts again.
class TimerAd : public engine::Component {
public:
    static constexpr float kDefaultDuration = 150.0f;

    // The countdown in use: the last one to wake.
    static engine::Ref<TimerAd> instance;

    float timerDuration = kDefaultDuration;
    float timer = 0;
    bool isPaused = false;
    // Shows the time left; may be absent.
    engine::Ref<engine::Text> TimeShown;

    void PauseTimer() { isPaused = true; }
    // Goes on from where it stopped.
    void ResumeTimer() { isPaused = false; }
    void RestartTimer();
    void ResetTimer() { timer = timerDuration; }

    // "AD in : mm:ss" for `seconds` left (never below zero).
    static std::string TimeText(float seconds);

    static void ResetStatics();

protected:
    void OnWake() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void TakeRemoteInterval();
    void ReachZero();
};
