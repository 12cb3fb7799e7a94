#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/tween/TweenCase.h"
#include "game/core/utils/SimpleCallback.h"
#include "game/missions/Mission.h"
#include "game/missions/MissionUIPanel.h"
#include "game/missions/UIMissionRewardPopUp.h"

namespace Veltrane {

// The static driver of the loaded world's chain of missions: exactly one
// mission is active at a time; a claimed mission's successor starts a few
// seconds after the claim. A world without missions leaves it uninitialised,
// and every step of the chain then does nothing.
class MissionsController : public engine::Component {
public:
    // After a finish: the reward pop-up, the automatic claim of a resource
    // reward; after a claim: the next mission. All in scaled game time.
    static constexpr float kPopUpDelay = 0.5f;
    static constexpr float kAutoCompleteDelay = 1.0f;
    static constexpr float kNextMissionDelay = 3.0f;

    static engine::Ref<MissionsController> instance;

    // Set on the component.
    bool autoCompleteMissions = true;

    static SimpleCallback OnNextMissionStarted;
    static SimpleCallback OnMissionFinished;

    // With nothing (a world without a missions holder) it stays uninitialised.
    static void Initialise(const std::vector<engine::Ref<Mission>>* worldMissions);
    static void Activate(int index);
    static void ActivateNextMission();
    // The claim of the active mission's reward.
    static void CompleteMission();
    static void AutoCompleteMission(float duration);
    static void MissionFinished();
    // The first mission of the loaded chain with that id; none when there is
    // none or no chain is loaded.
    static Mission* GetMissionById(const std::string& id);
    static bool DoesNextMissionExist();
    // 1 + the index of the last collected mission; 0 when none is.
    static int GetLastCompletedMissionIndex();
    static void Unload();

    // The published instance's choice; on when there is none.
    static bool AutoCompleteMissions();
    static Mission* ActiveMission() { return activeMission.get(); }
    static bool isInitialised() { return initialised; }
    static int MissionsCount() { return static_cast<int>(missions.size()); }
    static MissionUIPanel* MissionPanel() { return missionUIPanel.get(); }
    static UIMissionRewardPopUp* RewardPopUp() { return missionRewardPopUp.get(); }
    static bool IsClaimPending() { return completeTweenCase != nullptr && completeTweenCase->IsActive; }

    static void Reset();

protected:
    void OnWake() override;

private:
    static void KillPendingClaim();

    static std::vector<engine::Ref<Mission>> missions;
    static bool initialised;
    static engine::Ref<Mission> activeMission;
    static engine::Ref<MissionUIPanel> missionUIPanel;
    static engine::Ref<UIMissionRewardPopUp> missionRewardPopUp;
    static std::shared_ptr<TweenCase> completeTweenCase;
};

}  // namespace Veltrane
