/*
 * Runs a bar up to full and then asks for one interstitial per enabling. OnEnable binds the bar
 * and rearms `once`; OnLateFrame fills the bar, fires and resets it for the next time.
 */
#include "game/ads/InterstitialMatching.h"

#include "engine/core/Engine.h"
#include "engine/core/ResetRegistry.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "game/ads/AdsManager.h"

engine::Ref<InterstitialMatching> InterstitialMatching::ins;

void InterstitialMatching::OnEnable() {
    ins = this;
    engine::Time::setTimeScale(1);
    mediation = engine().FindObjectOfType<AdsManager>();
    bar_.slider = SliderBar;
    bar_.text = loadingTxt;
    if (engine::Application::internetReachability() == engine::InternetReachability::NotReachable) {
        gameObject()->SetActive(false);
        return;
    }
    once = false;
    if (!mediation) Loading_Time = kDefaultLoadingTime;
}

void InterstitialMatching::OnLateFrame() {
    if (once) return;
    bar_.Grow(engine::Time::deltaTime(), Loading_Time);
    if (!bar_.full()) return;
    // Set before the hub is called, so later frames cannot ask again.
    once = true;
    if (AdsManager* hub = mediation.get()) hub->ShowInterstitial();
    // The bar and the loading time are restored before switching off, so the next enabling starts
    // from an empty bar.
    bar_.Clear();
    Loading_Time = kDefaultLoadingTime;
    gameObject()->SetActive(false);
}

void InterstitialMatching::ResetStatics() { ins.reset(); }

namespace {

const engine::ResetHook kResetHook{"InterstitialMatching", &InterstitialMatching::ResetStatics};

}  // namespace
