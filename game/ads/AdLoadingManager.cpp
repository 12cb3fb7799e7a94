/*
 * Pauses the game through the global time scale while the ad panel is open, and sets it back to 1
 * when a button closes the panel. Interstitials are requested through the AdsManager found on the
 * first frame.
 */
#include "game/ads/AdLoadingManager.h"

#include "engine/core/Engine.h"
#include "engine/core/ResetRegistry.h"
#include "engine/core/Time.h"
#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"
#include "game/ads/AdsManager.h"
#include "game/core/utils/PersistentInstance.h"

engine::Ref<AdLoadingManager> AdLoadingManager::instance;

void AdLoadingManager::OnWake() {
    // An object that loses the claim remembers it, so OnFirstFrame skips its set-up.
    if (!Veltrane::PersistentInstance::Claim(instance, *this)) destroyedOnWake_ = true;
}

void AdLoadingManager::OnFirstFrame() {
    if (destroyedOnWake_) return;
    mediation = engine().FindObjectOfType<AdsManager>();
}

void AdLoadingManager::ShowAdPanel() {
    // Returning before the pause leaves the game running for players with ads removed.
    if (engine::Preferences::GetInt("RemoveAds", 0) != 0) return;
    SetPanelActive(true);
    engine::Time::setTimeScale(0);
    engine::Log::Info("AdLoadingManager: the ad break panel is open; the game is paused");
}

void AdLoadingManager::ILikeAD() {
    SetPanelActive(false);
    // The result is ignored, since the game resumes either way.
    AskForInterstitial();
    engine::Time::setTimeScale(1);
}

void AdLoadingManager::CallInterstitial() {
    SetPanelActive(false);
    // With nothing to show no close would ever resume the game.
    if (!AskForInterstitial()) engine::Time::setTimeScale(1);
}

void AdLoadingManager::OffPanel() {
    SetPanelActive(false);
    engine::Time::setTimeScale(1);
}

bool AdLoadingManager::AskForInterstitial() {
    AdsManager* hub = mediation.get();
    // A missing hub counts as nothing shown, which lets CallInterstitial resume the game.
    return hub != nullptr && hub->ShowInterstitial();
}

void AdLoadingManager::SetPanelActive(bool active) {
    if (engine::GameObject* panel = ADLoadingCanvas.get()) panel->SetActive(active);
}

void AdLoadingManager::ResetStatics() { instance.reset(); }

namespace {

// Registers ResetStatics under this name, so a reset can empty the static instance for a later
// claim.
const engine::ResetHook kResetHook{"AdLoadingManager", &AdLoadingManager::ResetStatics};

}  // namespace
