/*
 * Counts an interval down frame by frame and, at zero, opens the ad panel and starts over. The
 * interval is the component's own unless the remote configuration holder has a positive one by
 * this component's first frame, the one time it is read. Pausing and restarting from outside work
 * only through `isPaused` and `timer`, which OnFrame reads.
 */
#include "game/ads/TimerAd.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ResetRegistry.h"
#include "engine/core/Time.h"
#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/text/NumberText.h"
#include "engine/ui/Text.h"
#include "game/ads/AdLoadingManager.h"
#include "game/ads/RemoteConfigurationSetting.h"

engine::Ref<TimerAd> TimerAd::instance;

namespace {

std::string TwoDigits(int value) { return value < 10 ? "0" + std::to_string(value) : std::to_string(value); }

}  // namespace

void TimerAd::OnWake() { instance = this; }

void TimerAd::OnFirstFrame() {
    TakeRemoteInterval();
    // Set after the remote value is taken, so the first countdown already uses it.
    timer = timerDuration;
    engine::Log::Info("TimerAd: the next ad break in " + engine::NumberText::ToString(timerDuration) + " s");
}

void TimerAd::TakeRemoteInterval() {
    const RemoteConfigurationSetting* holder = RemoteConfigurationSetting::instance.get();
    if (holder == nullptr) return;
    // An interval of zero or less (a missing key, a fetch not answered yet)
    // would open the break every frame: the countdown keeps its own.
    if (!std::isfinite(holder->AdTime) || holder->AdTime <= 0) {
        engine::Log::Info("TimerAd: the remote interval is not a positive number of seconds; keeping " +
                          engine::NumberText::ToString(timerDuration) + " s");
        return;
    }
    timerDuration = holder->AdTime;
}

void TimerAd::RestartTimer() {
    // Unlike ResetTimer, this also ends a pause.
    isPaused = false;
    timer = timerDuration;
}

void TimerAd::OnFrame() {
    if (isPaused) return;
    timer -= engine::Time::deltaTime();
    if (engine::Text* text = TimeShown.get()) text->setText(TimeText(timer));
    if (timer <= 0) ReachZero();
}

void TimerAd::ReachZero() {
    AdLoadingManager* panel = AdLoadingManager::instance.get();
    // The preference is read at each zero, so a change to it counts from the next break on.
    if (panel != nullptr && engine::Preferences::GetInt("RemoveAds", 0) == 0) {
        engine::Log::Info("TimerAd: time for an ad break");
        panel->ShowAdPanel();
    } else {
        engine::Log::Info("TimerAd: no ad break (ads are off)");
    }
    // Restarts whether or not the panel opened; otherwise `timer` would stay at or below zero and
    // the next frame would come back here.
    timer = timerDuration;
}

std::string TimerAd::TimeText(float seconds) {
    const float left = std::max(seconds, 0.0f);
    const int minutes = static_cast<int>(std::floor(left / 60.0f));
    // Both parts round down: 125.7 s gives 2 minutes and floor(5.7) = 5, shown as "AD in : 02:05".
    const int withinMinute = static_cast<int>(std::floor(std::fmod(left, 60.0f)));
    return "AD in : " + TwoDigits(minutes) + ":" + TwoDigits(withinMinute);
}

void TimerAd::ResetStatics() { instance.reset(); }

namespace {

const engine::ResetHook kResetHook{"TimerAd", &TimerAd::ResetStatics};

}  // namespace
