#include "game/missions/MissionUIPanel.h"

#include "engine/core/GameObject.h"
#include "game/missions/Mission.h"

namespace Veltrane {

void MissionUIPanel::OnWake() { gameObject()->SetActive(false); }

void MissionUIPanel::Initialise() { gameObject()->SetActive(true); }

void MissionUIPanel::ActivateMission(Mission* mission) { activeMission = mission; }

void MissionUIPanel::OnRewardClaimed() { ++claimsShown; }

}  // namespace Veltrane
