/*
 * Writes the mission's formatted progress into the description, then clears its dirty flag so the
 * panel stops redrawing.
 */
#include "game/missions/MissionCollectUICase.h"

#include "game/missions/Mission.h"

namespace Veltrane {

void MissionCollectUICase::UpdateUI() {
    if (!mission) return;
    if (descriptionText) descriptionText->setText(mission->GetFormattedProgress());
    mission->OnUIUpdated();
}

std::string MissionCollectUICase::ShownProgress() const { return descriptionText ? descriptionText->text() : ""; }

}  // namespace Veltrane
