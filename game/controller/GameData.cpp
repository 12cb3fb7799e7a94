/*
 * Passes start-up on from GameController::OnWake to the enemies database.
 */
#include "game/controller/GameData.h"

namespace Veltrane {

void GameData::Init() {
    if (enemiesDatabase) enemiesDatabase->Init();
}

}  // namespace Veltrane
