/*
 * Shows the mission's title as the description, written once on activation; a later update has
 * nothing to redraw and merely clears the dirty flag.
 */
#include "game/missions/MissionTaskUICase.h"

#include "game/missions/Mission.h"

namespace Veltrane {

void MissionTaskUICase::Activate(Mission* shown) {
    MissionUICase::Activate(shown);
    if (descriptionText && shown != nullptr) descriptionText->setText(shown->Title());
}

void MissionTaskUICase::UpdateUI() {
    if (mission) mission->OnUIUpdated();
}

void MissionTaskUICase::SetTitle(const std::string& /*text*/) { MissionUICase::SetTitle(""); }

std::string MissionTaskUICase::ShownProgress() const { return descriptionText ? descriptionText->text() : ""; }

}  // namespace Veltrane
