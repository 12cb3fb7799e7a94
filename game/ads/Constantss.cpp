/*
 * Puts the shared flags back to their header defaults through a reset hook constructed during
 * static initialisation.
 */
#include "game/ads/Constantss.h"

#include "engine/core/ResetRegistry.h"

void Constantss::ResetStatics() {
    adsRemoteConfigStatus.assign(1, '1');
    isGamePaused = false;
    isAdPlaying = false;
    showInterstitial = true;
    ChangeMode = true;
}

namespace {

const engine::ResetHook kResetHook{"Constantss", &Constantss::ResetStatics};

}  // namespace
