/*
 * Ties the hub's medium banner to this object's enabled state; the hide ignores `IsShowMedium`, so
 * clearing the flag while the screen is open cannot leave the banner up.
 */
#include "game/ads/ShowMediumRectangle.h"

#include "engine/core/Engine.h"
#include "game/ads/AdsManager.h"

void ShowMediumRectangle::OnWake() { mediation = engine().FindObjectOfType<AdsManager>(); }

void ShowMediumRectangle::OnEnable() {
    AdsManager* hub = mediation.get();
    if (hub != nullptr && IsShowMedium) hub->ShowMediumBanner();
}

void ShowMediumRectangle::OnDisable() {
    if (AdsManager* hub = mediation.get()) hub->HideMediumBanner();
}
