/*
 * Lights the torch for lightDuration seconds and counts it down. TurnOnLight decides how the light
 * is paid for, TorchOn sets the light, trigger, timer and bar, and OnFrame drains the bar until
 * TurnOffLight undoes them. The number of used free lights lives in the preferences, so the choice
 * between free and paid reads the stored value each time.
 */
#include "game/fire/TorchSystem.h"

#include "engine/core/ResetRegistry.h"
#include "engine/core/Time.h"
#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"
#include "game/ads/AdsManager.h"
#include "game/controller/GameController.h"

namespace Veltrane {

engine::Ref<TorchSystem> TorchSystem::instance;

void TorchSystem::OnWake() { instance = this; }

bool TorchSystem::AdsRemoved() { return engine::Preferences::GetInt(kRemoveAdsKey) == 1; }

bool TorchSystem::FreeLightsUsedUp() const { return engine::Preferences::GetInt(kFreeChanceKey) >= FreeChance; }

void TorchSystem::ShowHintWhenFreeLightsAreUsedUp() const {
    if (AdsRemoved() || !FreeLightsUsedUp()) return;
    if (GameController::instance && GameController::instance->TorchAdText)
        GameController::instance->TorchAdText->gameObject()->SetActive(true);
}

void TorchSystem::SetFill(float fill) {
    if (timerFillImage) timerFillImage->setFillAmount(fill);
}

void TorchSystem::OnFirstFrame() {
    if (targetLight) targetLight->SetActive(false);
    if (!timerFillImage && GameController::instance) timerFillImage = GameController::instance->TorchLightFill;
    if (!timerFillImage) engine::Log::Warning("[TorchSystem]: no fill image; the light's time left is not shown");
    SetFill(0.0f);
    ShowHintWhenFreeLightsAreUsedUp();
}

void TorchSystem::TurnOnLight() {
    if (isLightOn) return;
    // With FreeChance at 2, stored counts of 0 and 1 give free lights; at 2 the request goes on to
    // the advertisement.
    if (!FreeLightsUsedUp()) {
        // The free light counts as used from here on, lit or not.
        engine::Preferences::SetInt(kFreeChanceKey, engine::Preferences::GetInt(kFreeChanceKey) + 1);
        if (targetLight) TorchOn();
        return;
    }
    AdsManager* ads = AdsManager::instance.get();
    if (!ads || !ads->IsRewardedInterstitialAdReady()) {
        engine::Log::Info("[TorchSystem]: no ad ready");
        return;
    }
    // The reward may come after this component has gone, so the callback holds a Ref and tests it
    // before lighting.
    engine::Ref<TorchSystem> self = this;
    ads->ShowRewardedInterstitial([self] {
        if (self) self->TorchOn();
    });
}

// Without a light object the torch does not count as lit. Called while lit, it starts the time
// afresh at full length instead of adding to it.
void TorchSystem::TorchOn() {
    if (!targetLight) return;
    targetLight->SetActive(true);
    isLightOn = true;
    timer = lightDuration;
    if (Trigger) Trigger->SetActive(true);
    SetFill(1.0f);
    engine::Log::Info("[TorchSystem]: the torch is lit");
}

void TorchSystem::OnFrame() {
    if (!isLightOn) return;
    timer -= engine::Time::deltaTime();
    // A duration of 0 must not divide; such a light goes out on this same frame.
    SetFill(lightDuration > 0.0f ? timer / lightDuration : 0.0f);
    if (timer <= 0.0f) TurnOffLight();
}

void TorchSystem::TurnOffLight() {
    if (!targetLight) return;
    targetLight->SetActive(false);
    isLightOn = false;
    if (Trigger) Trigger->SetActive(false);
    SetFill(0.0f);
    ShowHintWhenFreeLightsAreUsedUp();
    engine::Log::Info("[TorchSystem]: the torch goes out");
}

void TorchSystem::Reset() { instance.reset(); }

namespace {

const engine::ResetHook kResetHook{"TorchSystem", &TorchSystem::Reset};

}  // namespace

}  // namespace Veltrane
