#include "game/missions/UIMissionRewardPopUp.h"

#include "engine/platform/Log.h"
#include "game/missions/Mission.h"
#include "game/missions/MissionsController.h"

namespace Veltrane {

void UIMissionRewardPopUp::OnMissionFinished(Mission* mission) {
    if (mission == nullptr) return;
    if (mission->RewardType() == MissionRewardType::Tool)
        Show(mission->ToolsReward().RewardInfo());
    else if (mission->RewardType() == MissionRewardType::Generic)
        Show(mission->GenericReward().RewardInfo());
}

void UIMissionRewardPopUp::Show(const RewardInfo& info) {
    shown = info;
    isShown = true;
    engine::Log::Info("[Missions]: reward pop-up: " + info.headerText + " " + info.mainText);
}

void UIMissionRewardPopUp::Hide() { isShown = false; }

void UIMissionRewardPopUp::ClosePanelButton() {
    Hide();
    MissionsController::CompleteMission();
}

}  // namespace Veltrane
