#include "game/missions/Mission.h"

namespace Veltrane {

void Mission::SetStage(Stage stage) {
    const Stage previous = missionStage;
    missionStage = stage;
    StageChanged(stage);
    OnStageChanged.Invoke(previous, stage);
}

}  // namespace Veltrane
