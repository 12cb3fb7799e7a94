/*
 * Looks the hub up once at wake-up and forwards the button's request to it; without a hub the
 * press does nothing.
 */
#include "game/ads/Show_Admob_InterstitialAd.h"

#include "engine/core/Engine.h"
#include "game/ads/AdsManager.h"

void Show_Admob_InterstitialAd::OnWake() { mediation = engine().FindObjectOfType<AdsManager>(); }

void Show_Admob_InterstitialAd::OnEnable() {
    if (mediation) Go = true;
}

void Show_Admob_InterstitialAd::ShowInterStitial() {
    if (AdsManager* hub = mediation.get()) hub->ShowInterstitial();
}
