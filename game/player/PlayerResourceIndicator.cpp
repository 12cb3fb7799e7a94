/*
 * Shows gains as floating texts and merges or delays them when they come close together. A gain
 * first looks for a fresh text of its kind, then is checked against the time of the last text of
 * any kind, and is either spawned or sent back through ShowResourceIndicator later. Delayed calls
 * hold only a weak handle, so they do nothing once Unload has run.
 */
#include "game/player/PlayerResourceIndicator.h"

#include "engine/core/Time.h"
#include "engine/platform/Log.h"
#include "engine/text/Format.h"
#include "game/core/tween/Tween.h"
#include "game/effects/FloatingTextBehaviour.h"
#include "game/effects/FloatingTextController.h"
#include "game/energy/EnergyController.h"
#include "game/player/PlayerBehavior.h"

namespace Veltrane {

std::string PlayerResourceIndicator::Text(CurrencyType type, std::int32_t amount) {
    return engine::Format("+{0} <sprite name={1}>", amount, ToString(type));
}

std::optional<std::int32_t> PlayerResourceIndicator::ShownAmount(CurrencyType type) const {
    const auto found = resourceIndicators.find(type);
    if (found == resourceIndicators.end()) return std::nullopt;
    return found->second.amount;
}

// The shared pointer owns a small cell holding this address, not the indicator itself. A new cell
// is made on demand, so the indicator can be used again after Unload.
std::weak_ptr<PlayerResourceIndicator*> PlayerResourceIndicator::Handle() {
    if (!self) self = std::make_shared<PlayerResourceIndicator*>(this);
    return self;
}

void PlayerResourceIndicator::ShowResourceIndicator(CurrencyType type, std::int32_t amount) {
    const auto showing = resourceIndicators.find(type);
    if (showing != resourceIndicators.end()) {
        // A text showing 3 that receives 2 more becomes 5. The merge does not extend the window,
        // which runs from the moment the text was spawned.
        showing->second.amount += amount;
        const std::string text = Text(type, showing->second.amount);
        if (FloatingTextBehaviour* shown = showing->second.floatingText.get()) shown->SetText(text);
        engine::Log::Info("[Player]: " + text);
        return;
    }
    // Food is eaten as it comes; the energy meter shows its own text.
    if (EnergyController::IsFoorResource(type)) return;

    const float sinceLast = engine::Time::time() - lastShownResindicatorTime;
    if (sinceLast < kThrottleSeconds) {
        const float padded = sinceLast + kRetryPadding;
        // A gain 0.1 s after the last text waits 0.1 + 0.05 + 0.05 = 0.2 s. One in the same frame
        // has no elapsed time to build on, so it waits two frames plus 0.05 s. The retry repeats
        // every check, so it may merge or wait again.
        const float delay =
            padded > kRetryPadding ? padded + kRetryPadding : 2.0f * engine::Time::deltaTime() + kRetryPadding;
        std::weak_ptr<PlayerResourceIndicator*> handle = Handle();
        Tween::DelayedCall(delay, [handle, type, amount] {
            if (auto indicator = handle.lock()) (*indicator)->ShowResourceIndicator(type, amount);
        });
        return;
    }
    Spawn(type, amount);
}

void PlayerResourceIndicator::Spawn(CurrencyType type, std::int32_t amount) {
    const std::string text = Text(type, amount);
    engine::Log::Info("[Player]: " + text);
    FloatingTextBaseBehaviour* spawned = FloatingTextController::SpawnFloatingText(
        kFloatingTextStyle, text, PlayerBehavior::Position() + engine::Vector3(0.0f, kTextHeight, 0.0f),
        engine::Quaternion::identity(), engine::Color::white());
    resourceIndicators[type] = ResourceIndicatorData{dynamic_cast<FloatingTextBehaviour*>(spawned), amount};
    std::weak_ptr<PlayerResourceIndicator*> handle = Handle();
    // Removing the entry only ends merging; it does not touch the text object. The next gain of
    // this kind then needs a text of its own.
    Tween::DelayedCall(kMergeSeconds, [handle, type] {
        if (auto indicator = handle.lock()) (*indicator)->resourceIndicators.erase(type);
    });
    lastShownResindicatorTime = engine::Time::time();
}

void PlayerResourceIndicator::Unload() {
    self.reset();
    resourceIndicators.clear();
}

}  // namespace Veltrane
