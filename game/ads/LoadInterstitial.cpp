/*
 * Fills `mediation` on waking from a hub on the same object.
 */
#include "game/ads/LoadInterstitial.h"

#include "game/ads/AdsManager.h"

void LoadInterstitial::OnWake() { mediation = GetComponent<AdsManager>(); }
