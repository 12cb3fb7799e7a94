/*
 * Gives the panel's layouts their shared base, which remembers the panel and the shown mission and
 * writes the title.
 */
#include "game/missions/MissionUICase.h"

#include "game/missions/Mission.h"
#include "game/missions/MissionUIPanel.h"

namespace Veltrane {

void MissionUICase::Initialise(MissionUIPanel* panel) { uiPanel = panel; }

void MissionUICase::Activate(Mission* shown) { mission = shown; }

void MissionUICase::SetTitle(const std::string& text) {
    if (titleText) titleText->setText(text);
}

}  // namespace Veltrane
