#include "game/pages/UIMainMenu.h"

#include "engine/platform/Log.h"
#include "game/core/ui/UIController.h"

namespace Veltrane {

void UIMainMenu::PlayShowAnimation() {
    engine::Log::Info("[UIMainMenu]: the main-menu page is shown");
    UIController::OnPageOpened(this);
}

void UIMainMenu::PlayHideAnimation() { UIController::OnPageClosed(this); }

}  // namespace Veltrane
