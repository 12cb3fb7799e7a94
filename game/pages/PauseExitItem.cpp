/*
 * Leaves for the main menu by hiding the pause page, then the game page, and opening the menu
 * last.
 */
#include "game/pages/PauseExitItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/controller/GameController.h"
#include "game/core/ui/UIController.h"
#include "game/pages/UIGame.h"
#include "game/pages/UIPause.h"

namespace Veltrane {

void PauseExitItem::OnWake() {
    const GameData* data = GameController::Data();
    // Missing game data counts as having no main menu, so the entry goes in that case too.
    if (data == nullptr || !data->useMainMenu) engine::GameObject::Destroy(gameObject());
}

void PauseExitItem::Click() {
    engine::Time::setTimeScale(kClosingTimeScale);
    UIController::HidePage<UIPause>([] {
        UIController::HidePage<UIGame>();
        GameController::OpenMainMenu();
    });
}

}  // namespace Veltrane
