/*
 * Steps through a world's missions using static state that Initialise fills and Unload or Reset
 * empties. The next mission is not stored but derived from the last collected one, so
 * ActivateNextMission can be called again without restarting a mission that already runs. A finish
 * goes through MissionFinished to the pop-up. The claim, made by hand or by the timer of
 * AutoCompleteMission, goes through CompleteMission, which applies the reward and schedules the
 * next activation. Delayed steps test the state again when they run, because the world may have
 * been unloaded meanwhile.
 */
#include "game/missions/MissionsController.h"

#include "engine/core/GameObject.h"
#include "engine/core/ResetRegistry.h"
#include "engine/platform/Log.h"
#include "game/camera/PreviewCamera.h"
#include "game/core/audio/AudioController.h"
#include "game/core/currencies/CurrenciesController.h"
#include "game/core/save/SaveController.h"
#include "game/core/tween/Tween.h"
#include "game/core/ui/UIController.h"
#include "game/navigation/NavigationHelper.h"
#include "game/pages/UIGame.h"
#include "game/tools/UnlockableToolsController.h"

namespace Veltrane {

engine::Ref<MissionsController> MissionsController::instance;
SimpleCallback MissionsController::OnNextMissionStarted;
SimpleCallback MissionsController::OnMissionFinished;
std::vector<engine::Ref<Mission>> MissionsController::missions;
bool MissionsController::initialised = false;
engine::Ref<Mission> MissionsController::activeMission;
engine::Ref<MissionUIPanel> MissionsController::missionUIPanel;
engine::Ref<UIMissionRewardPopUp> MissionsController::missionRewardPopUp;
std::shared_ptr<TweenCase> MissionsController::completeTweenCase;

void MissionsController::OnWake() { instance = this; }

bool MissionsController::AutoCompleteMissions() { return instance ? instance->autoCompleteMissions : true; }

void MissionsController::Initialise(const std::vector<engine::Ref<Mission>>* worldMissions) {
    if (worldMissions == nullptr) return;
    missions = *worldMissions;
    // Raised before the missions initialise, because lookups and activation are refused without
    // it. The panel and pop-up are fetched before them for the same reason: a mission that acts at
    // once can find them.
    initialised = true;
    if (UIGame* page = UIController::GetPage<UIGame>()) {
        missionUIPanel = page->MissionUIPanel();
        if (missionUIPanel) missionUIPanel->Initialise();
        missionRewardPopUp = page->MissionRewardPopUp();
    }
    for (const auto& mission : missions)
        if (mission) mission->Initialise();
}

int MissionsController::GetLastCompletedMissionIndex() {
    // Searched from the back, so gaps are passed over: with collected, active, collected the
    // result is 3, not 1.
    for (int i = static_cast<int>(missions.size()) - 1; i >= 0; --i)
        if (missions[i] && missions[i]->MissionStage() == Mission::Stage::Collected) return i + 1;
    return 0;
}

bool MissionsController::DoesNextMissionExist() {
    const int next = GetLastCompletedMissionIndex();
    // A successor that is already active does not count as a next mission.
    return next < static_cast<int>(missions.size()) && missions[next] != activeMission;
}

void MissionsController::ActivateNextMission() {
    if (!initialised) return;
    const int next = GetLastCompletedMissionIndex();
    // Reached when the last mission is collected, and also with an empty list, which hides the
    // panel but logs nothing.
    if (next >= static_cast<int>(missions.size())) {
        if (missionUIPanel) missionUIPanel->gameObject()->SetActive(false);
        if (!missions.empty()) engine::Log::Info("[Missions]: every mission of the world is collected");
        return;
    }
    if (!missions[next]) return;
    // Going on would deactivate and restart the running mission and announce it a second time.
    if (missions[next] == activeMission) return;
    Activate(next);
    OnNextMissionStarted.Invoke();
}

void MissionsController::Activate(int index) {
    if (!initialised || index < 0 || index >= static_cast<int>(missions.size()) || !missions[index]) return;
    // The old mission lets go of its subscriptions and checks before the new one takes its place.
    if (activeMission) activeMission->Deactivate();
    activeMission = missions[index];
    activeMission->Activate();
    // A mission can finish inside its own Activate, as an unlock chain that is already open does,
    // so the active mission is read again here.
    if (missionUIPanel && activeMission) missionUIPanel->ActivateMission(activeMission.get());
}

void MissionsController::MissionFinished() {
    if (!initialised) return;
    OnMissionFinished.Invoke();
    Tween::DelayedCall(kPopUpDelay, [] {
        // The mission active by then, which a claim may already have moved on.
        if (!initialised || !activeMission || !missionRewardPopUp) return;
        missionRewardPopUp->OnMissionFinished(activeMission.get());
    });
}

void MissionsController::KillPendingClaim() {
    if (completeTweenCase) completeTweenCase->Kill();
    completeTweenCase.reset();
}

void MissionsController::AutoCompleteMission(float duration) {
    // The old timer goes even when this mission is then turned away, so a claim scheduled for an
    // earlier mission cannot fall on this one.
    KillPendingClaim();
    if (!initialised || !activeMission || activeMission->RewardType() != MissionRewardType::Resources) return;
    completeTweenCase = Tween::DelayedCall(duration, [] { CompleteMission(); });
}

void MissionsController::CompleteMission() {
    // A claim made by hand overtakes the automatic one, whose timer must not fire afterwards. Only
    // a Finished mission is paid; an early claim ends at the next test.
    KillPendingClaim();
    if (!initialised || !activeMission || activeMission->MissionStage() != Mission::Stage::Finished) return;
    activeMission->ApplyReward(1.0f);
    if (missionUIPanel) missionUIPanel->OnRewardClaimed();
    if (missionRewardPopUp) missionRewardPopUp->Hide();
    // No handle is kept for this call: after an unload, ActivateNextMission returns at its first
    // test.
    Tween::DelayedCall(kNextMissionDelay, [] { ActivateNextMission(); });
}

Mission* MissionsController::GetMissionById(const std::string& id) {
    if (!initialised) return nullptr;
    for (const auto& mission : missions)
        if (mission && mission->id == id) return mission.get();
    return nullptr;
}

void MissionsController::Unload() {
    if (!initialised) return;
    if (activeMission) activeMission->Deactivate();
    missions.clear();
    // From here until the next Initialise, delayed calls still under way do nothing.
    initialised = false;
}

// Unlike Unload, this also drops the event subscribers and the UI references, and it does not
// deactivate the running mission.
void MissionsController::Reset() {
    instance.reset();
    OnNextMissionStarted.Clear();
    OnMissionFinished.Clear();
    missions.clear();
    initialised = false;
    activeMission.reset();
    missionUIPanel.reset();
    missionRewardPopUp.reset();
    completeTweenCase.reset();
}

namespace {

const engine::ResetHook kResetHook{
    "MissionsController",
    &MissionsController::Reset,
    {&SaveController::Reset, &Tween::Reset, &CurrenciesController::Reset, &AudioController::Reset, &UIController::Reset,
     &NavigationHelper::Reset, &PreviewCamera::Reset, &UnlockableToolsController::Reset}};

}  // namespace

}  // namespace Veltrane
