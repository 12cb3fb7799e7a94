/*
 * Entering the zone starts a routine that shows the claim prompt, waits, and then asks for a
 * rewarded ad whose callback applies the picture. With the ad removal preference set, the reward
 * comes straight from the trigger instead. Leaving hides the prompt, stops the routine and clears
 * the flag, which makes the next stay eligible again.
 */
#include "game/flow/AxeChange.h"

#include "engine/core/GameObject.h"
#include "engine/core/Wait.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"
#include "game/ads/AdsManager.h"
#include "game/flow/GamePanelController.h"

bool AxeChange::IsPlayer(engine::Collider& other) {
    engine::GameObject* object = other.gameObject();
    return object != nullptr && object->CompareTag("Player");
}

// Any nonzero value counts as removed; a missing key reads as 0, so ads stay on by default.
bool AxeChange::AdsRemoved() { return engine::Preferences::GetInt(kRemoveAdsKey, 0) != 0; }

void AxeChange::OnTriggerBegin(engine::Collider& other) {
    if (!IsPlayer(other)) return;
    if (AdsRemoved()) {
        GiveReward();
        return;
    }
    // A second entry while an offer is pending replaces it, so one routine runs at a time and the
    // wait starts over.
    StopOffer();
    timerCoroutine = StartRoutine(OfferAfterAWhile());
}

void AxeChange::OnTriggerEnd(engine::Collider& other) {
    if (!IsPlayer(other)) return;
    if (Veltrane::GamePanelController* panels = Veltrane::GamePanelController::instance.get()) panels->TimerOff();
    StopOffer();
    rewardGiven = false;
}

void AxeChange::StopOffer() {
    if (timerCoroutine) StopRoutine(timerCoroutine);
    timerCoroutine = {};
}

engine::Routine AxeChange::OfferAfterAWhile() {
    if (Veltrane::GamePanelController* panels = Veltrane::GamePanelController::instance.get()) panels->AxeTime();
    co_await engine::Wait::Seconds(kOfferDelay);
    if (!rewardGiven) {
        // Set before the ad is checked, so an offer that finds no ad ready or no network is still
        // spent for this stay.
        rewardGiven = true;
        // Asked again because the preference may have changed during the wait.
        if (AdsRemoved()) {
            GiveReward();
        } else {
            AdsManager* hub = AdsManager::instance.get();
            const bool online =
                engine::Application::internetReachability() != engine::InternetReachability::NotReachable;
            if (hub != nullptr && hub->IsRewardedInterstitialAdReady() && online) {
                // The ad can end after the zone is destroyed, so the callback goes through a
                // reference it can test.
                engine::Ref<AxeChange> self(this);
                hub->ShowRewardedInterstitial([self] {
                    if (AxeChange* zone = self.get()) zone->GiveReward();
                });
            }
        }
    }
    // The routine ends by itself here; clearing the handle leaves StopOffer nothing to stop.
    timerCoroutine = {};
}

void AxeChange::GiveReward() {
    engine::Material* material = targetMaterial.get();
    if (material == nullptr || spriteArray.empty()) {
        engine::Log::Warning("⚠️ AxeChange: Target material or sprite array not assigned!");
        return;
    }
    // An index outside the array falls back to the first picture and is stored so: 5 with three
    // sprites becomes 0. The empty check above makes 0 valid.
    if (spriteIndex < 0 || spriteIndex >= static_cast<int>(spriteArray.size())) spriteIndex = 0;
    if (engine::Sprite* picture = spriteArray[static_cast<size_t>(spriteIndex)].get()) {
        material->setMainTexture(picture->texture());
        engine::Log::Info("✅ Reward Applied: Sprite " + std::to_string(spriteIndex) + " set!");
    }
}
