/*
 * Ties the hub's small banners to this component being enabled; the hub is looked up once on
 * waking, and without one both calls do nothing.
 */
#include "game/ads/BannerAdz.h"

#include "engine/core/Engine.h"
#include "game/ads/AdsManager.h"

void BannerAdz::OnWake() { mediation = engine().FindObjectOfType<AdsManager>(); }

void BannerAdz::OnEnable() {
    if (AdsManager* hub = mediation.get()) hub->ShowSmallBanner();
}

void BannerAdz::OnDisable() {
    if (AdsManager* hub = mediation.get()) hub->HideSmallBanner();
}
