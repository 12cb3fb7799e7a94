/*
 * Offers its rewards again whenever a set number of minutes has passed since the last claim.
 * OnWake restores the start time from the save, OnFrame compares it with the clock to drive the
 * button and label, and a click stores a new start and grants. The remaining time is computed, not
 * counted down, so time spent with the game closed also counts.
 */
#include "game/core/rewards/TimerRewardsHolder.h"

#include <chrono>

#include "engine/core/GameObject.h"
#include "game/core/audio/AudioClips.h"
#include "game/core/audio/AudioController.h"
#include "game/core/haptic/Haptic.h"
#include "game/core/save/SaveController.h"
#include "game/core/save/SimpleLongSave.h"

namespace Veltrane {

// Parts are not padded and hours appear only from one up: 3725 gives 1:2:5 and 65 gives 1:5.
std::string TimerRewardsHolder::FormatTimeLeft(std::int64_t secondsLeft) {
    if (secondsLeft < 0) secondsLeft = 0;
    const std::int64_t hours = secondsLeft / 3600;
    const std::int64_t minutes = secondsLeft / 60 % 60;
    const std::int64_t seconds = secondsLeft % 60;
    std::string text;
    if (hours >= 1) text = std::to_string(hours) + ":";
    return text + std::to_string(minutes) + ":" + std::to_string(seconds);
}

void TimerRewardsHolder::OnWake() {
    InitialiseComponents();
    save = SaveController::GetSaveObject<SimpleLongSave>(kSavePrefix + rewardID);
    // A new record holds 0, a start long past: the reward is there at once.
    if (save != nullptr) timerStartTime = TimeUtils::LocalTime(TimeUtils::Ticks(save->Value()));
    if (AnyRewardDisabled()) {
        gameObject()->SetActive(false);
        return;
    }
    if (engine::Button* live = button.get()) {
        live->onClick.Add(this, [this] { OnButtonClicked(); });
        // Stays false when OnWake returned early or had no button, so OnDestroy then removes
        // nothing.
        listening = true;
    }
}

void TimerRewardsHolder::OnFrame() {
    const auto elapsed = TimeUtils::Now() - timerStartTime;
    const auto duration = std::chrono::minutes(timerDurationInMinutes);
    // Strictly greater: at exactly the full duration the button is still off.
    const bool available = elapsed > duration;
    if (engine::Button* live = button.get()) live->setInteractable(available);
    engine::Text* text = timerText.get();
    if (text == nullptr) return;
    if (available) {
        text->setText(DEFAULT_BUTTON_TEXT);
        return;
    }
    // Fractions of a second are cut off, so the last moment of waiting shows 0:0.
    const auto left = std::chrono::duration_cast<std::chrono::seconds>(duration - elapsed);
    text->setText(FormatTimeLeft(left.count()));
}

void TimerRewardsHolder::OnDestroy() {
    if (engine::Button* live = button.get(); live != nullptr && listening) live->onClick.RemoveOwner(this);
}

void TimerRewardsHolder::OnButtonClicked() {
    Haptic::Play(Haptic::HAPTIC_LIGHT);
    if (AudioClips* clips = AudioController::AudioClips())
        AudioController::PlaySound(clips->buttonSound.get(), 1.0f, 1.0f);
    // The wait restarts before the rewards run, so it is already stored if one of them takes this
    // object away.
    timerStartTime = TimeUtils::Now();
    // The raw tick count must stay in the unit that OnWake wraps in TimeUtils::Ticks.
    if (save != nullptr) save->SetValue(timerStartTime.time_since_epoch().count());
    ApplyRewards();
    SaveController::MarkAsSaveIsRequired();
}

}  // namespace Veltrane
