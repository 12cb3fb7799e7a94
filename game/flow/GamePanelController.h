#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Veltrane {

// The overlay panels of the game scene beside the pages: complete, failed,
// pause, revive, the loading panel that leads back to the main menu, the
// asset-loading cover, a short transition cover and the axe zone's claim
// prompt. An opening panel stops the enemy spawn points, holds the ad break
// timer (all but the complete panel), may ask for an interstitial, reports
// itself and takes the player out of the camp fire's area; what resumes play
// undoes that. None of them stops the game's time.
class GamePanelController : public engine::Component {
public:
    static engine::Ref<GamePanelController> instance;

    static constexpr const char* kReviveKey = "Revive";
    static constexpr int kReviveValue = 3;
    static constexpr const char* kFreeChanceKey = "freeChance";
    static constexpr float kTransitionSeconds = 1.5f;  // game time
    static constexpr float kClaimSeconds = 3.0f;  // game time

    // Set on the component.
    engine::Ref<engine::GameObject> GameComp;
    engine::Ref<engine::GameObject> GameFail;
    engine::Ref<engine::GameObject> GamePause;
    engine::Ref<engine::GameObject> LoadingPanel;  // carries the Loading component
    engine::Ref<engine::GameObject> GameRevive;
    engine::Ref<engine::GameObject> AssetLoading;
    engine::Ref<engine::GameObject> Transition;
    engine::Ref<engine::GameObject> claim;

    void GameCompOn();
    void GameFailOn();
    void GamePauseOn();
    void GameReviveOn();
    void Resume();
    void Revive();
    void ReviveReward();
    void Home();
    void Restart();
    void OffAllPanel();
    void AssetLoadingOn();
    void AssetLoadingOff();
    void TransitionOn();
    void TransitionOff();
    void AxeTime();
    void TimerOff();
    void TorchOn();

    // The interstitial of the gameplay, when the remote switch allows it.
    void CallAD();

    static void Reset();

protected:
    void OnWake() override;
    void OnDestroy() override;

private:
    static void SetActive(const engine::Ref<engine::GameObject>& object, bool active);
    static void PauseAdTimer();
    static void ResumeAdTimer();
    static void SpawnPoints(bool active);
    static void SendEvent(std::string_view name);
    static void LeaveFireArea();
    // Back to play after a closing panel: the time runs, the ad timer and the
    // spawn points go on.
    static void BackToPlay();
};

}  // namespace Veltrane
