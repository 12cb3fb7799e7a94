/*
 * Keeps a record in step with its live mission: linking copies the id, and flushing copies the
 * current stage.
 */
#include "game/missions/MissionSave.h"

namespace Veltrane {

void MissionSave::LinkMission(Veltrane::Mission* linked) {
    mission = linked;
    if (linked != nullptr) missionID = linked->id;
}

void MissionSave::Flush() {
    if (mission) missionStage = mission->MissionStage();
}

void MissionSave::Fields(RecordFields& fields) {
    fields.Field("missionStage", missionStage);
    fields.Field("missionID", missionID);
}

}  // namespace Veltrane
