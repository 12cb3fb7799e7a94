/*
 * Shows and hides the game scene's panels and keeps the ad timer, enemy spawning and analytics in
 * step with them. The static helpers look up their singletons at each call and skip a missing one,
 * so a panel still opens without ads or analytics. Revive can finish later, in an ad's callback,
 * while the timed covers close through operations registered by name in OnWake.
 */
#include "game/flow/GamePanelController.h"

#include "engine/core/ResetRegistry.h"
#include "engine/core/Time.h"
#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"
#include "game/ads/AdsManager.h"
#include "game/ads/RemoteConfigurationSetting.h"
#include "game/ads/TimerAd.h"
#include "game/analytics/FirebaseManager.h"
#include "game/controller/GameController.h"
#include "game/enemies/EnemySpawnPoints.h"
#include "game/fire/TorchSystem.h"
#include "game/flow/Loading.h"
#include "game/flow/SceneNames.h"

namespace Veltrane {

engine::Ref<GamePanelController> GamePanelController::instance;

void GamePanelController::OnWake() {
    instance = this;
    // Invoke finds its target by these names, so they must match the strings in TransitionOn and
    // AxeTime.
    RegisterOperation("TransitionOff", [this] { TransitionOff(); });
    RegisterOperation("TimerOff", [this] { TimerOff(); });
}

void GamePanelController::OnDestroy() {
    // Another controller may have woken and taken the reference before this one is destroyed; the
    // check keeps it from being cleared.
    if (instance.get() == this) instance.reset();
}

void GamePanelController::SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* target = object.get()) target->SetActive(active);
}

void GamePanelController::PauseAdTimer() {
    if (TimerAd* timer = TimerAd::instance.get()) timer->PauseTimer();
}

void GamePanelController::ResumeAdTimer() {
    if (TimerAd* timer = TimerAd::instance.get()) timer->ResumeTimer();
}

void GamePanelController::SpawnPoints(bool active) {
    if (EnemySpawnPoints* points = EnemySpawnPoints::Instance.get()) points->SpawnPointActive(active);
}

void GamePanelController::SendEvent(std::string_view name) {
    if (FirebaseManager* analytics = FirebaseManager::instance.get()) analytics->LogEvent(name);
}

// A game without its controller (a panel left over while the scene goes)
// has no fire area to leave.
void GamePanelController::LeaveFireArea() {
    if (GameController* game = GameController::instance.get()) game->isInside = false;
}

void GamePanelController::BackToPlay() {
    engine::Time::setTimeScale(1);
    ResumeAdTimer();
    SpawnPoints(true);
}

void GamePanelController::CallAD() {
    AdsManager* hub = AdsManager::instance.get();
    RemoteConfigurationSetting* remote = RemoteConfigurationSetting::instance.get();
    // Without the remote settings no interstitial is shown: a missing configuration counts as
    // switched off.
    if (hub == nullptr || remote == nullptr || !remote->gameplayad) return;
    hub->ShowInterstitial();
}

void GamePanelController::GameCompOn() {
    SetActive(GameComp, true);
    CallAD();
    SpawnPoints(false);
    SendEvent("game_comp");
    LeaveFireArea();
}

void GamePanelController::GameFailOn() {
    SetActive(GameFail, true);
    // Every failure writes the value 3 anew, whatever the key held before.
    engine::Preferences::SetInt(kReviveKey, kReviveValue);
    CallAD();
    PauseAdTimer();
    SpawnPoints(false);
    SendEvent("game_fail");
    LeaveFireArea();
}

void GamePanelController::GamePauseOn() {
    SetActive(GamePause, true);
    RemoteConfigurationSetting* remote = RemoteConfigurationSetting::instance.get();
    // A pause ad needs two switches: pausead here, then gameplayad inside CallAD.
    if (remote != nullptr && remote->pausead) CallAD();
    PauseAdTimer();
    SpawnPoints(false);
    SendEvent("game_pause");
    LeaveFireArea();
    engine::Log::Info("[GamePanelController]: the pause panel is open");
}

void GamePanelController::GameReviveOn() {
    SetActive(GameRevive, true);
    PauseAdTimer();
    SpawnPoints(false);
    SendEvent("revive");
    LeaveFireArea();
    engine::Log::Info("[GamePanelController]: the revive panel is open");
}

void GamePanelController::Resume() {
    SetActive(GamePause, false);
    BackToPlay();
    engine::Log::Info("[GamePanelController]: play resumes");
}

// With an ad ready, the revival waits for the reward callback; without one it is granted at once,
// so a lack of ads does not block the player.
void GamePanelController::Revive() {
    AdsManager* hub = AdsManager::instance.get();
    if (hub != nullptr && hub->IsRewardedInterstitialAdReady()) {
        // The panel object may be gone by the time the ad ends, so the callback tests a reference
        // instead of holding a plain pointer.
        engine::Ref<GamePanelController> self(this);
        hub->ShowRewardedInterstitial([self] {
            if (GamePanelController* panels = self.get()) panels->ReviveReward();
        });
    } else {
        ReviveReward();
    }
    SendEvent("revive");
}

// The game runs again before the panel goes, so that whatever closes with
// the panel finds play under way.
void GamePanelController::ReviveReward() {
    engine::Time::setTimeScale(1);
    SetActive(GameRevive, false);
    ResumeAdTimer();
    SpawnPoints(true);
}

void GamePanelController::Home() {
    engine::GameObject* panel = LoadingPanel.get();
    if (panel != nullptr) {
        // The destination is set before the panel is switched on, so the Loading component already
        // has it when it becomes active.
        if (Loading* loading = panel->GetComponent<Loading>()) loading->NextScene = SceneNames::kMainMenuFromGame;
        panel->SetActive(true);
    }
    ResumeAdTimer();
    SpawnPoints(true);
    engine::Log::Info("[GamePanelController]: home to the main menu");
}

// Closes both end panels, whichever was open, and lets ads and enemies go on. It neither touches
// the time scale nor loads a scene.
void GamePanelController::Restart() {
    SetActive(GameFail, false);
    SetActive(GameComp, false);
    ResumeAdTimer();
    SpawnPoints(true);
    engine::Preferences::SetInt(kFreeChanceKey, 0);
}

// Hides panels without resuming the ad timer or the spawn points. The revive panel, both covers
// and the claim prompt stay as they are.
void GamePanelController::OffAllPanel() {
    SetActive(GameComp, false);
    SetActive(GameFail, false);
    SetActive(GamePause, false);
    SetActive(LoadingPanel, false);
}

void GamePanelController::AssetLoadingOn() { SetActive(AssetLoading, true); }

void GamePanelController::AssetLoadingOff() { SetActive(AssetLoading, false); }

void GamePanelController::TransitionOn() {
    SetActive(Transition, true);
    // The delay counts game time, so at a time scale of zero the cover would stay up.
    Invoke("TransitionOff", kTransitionSeconds);
}

void GamePanelController::TransitionOff() { SetActive(Transition, false); }

// The prompt's 3 s equal the wait in AxeChange, so it closes about when the ad is offered; a
// change to one delay calls for the other. Leaving the zone calls TimerOff sooner, and the later
// delayed call then merely hides it again.
void GamePanelController::AxeTime() {
    SetActive(claim, true);
    Invoke("TimerOff", kClaimSeconds);
}

void GamePanelController::TimerOff() { SetActive(claim, false); }

void GamePanelController::TorchOn() {
    if (TorchSystem* torch = TorchSystem::instance.get()) torch->TurnOnLight();
}

void GamePanelController::Reset() { instance.reset(); }

namespace {

// Clears the static reference on a registry reset, since it is not tied to any one scene.
const engine::ResetHook kResetHook{"GamePanelController", &GamePanelController::Reset};

}  // namespace

}  // namespace Veltrane
