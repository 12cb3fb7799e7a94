#include "game/pages/UIGame.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/ui/Canvas.h"
#include "game/core/ui/UIController.h"
#include "game/energy/EnergyController.h"

namespace Veltrane {

void UIGame::Initialise() {
    if (joystick) joystick->Initialise(GetComponent<engine::Canvas>());
    worldTransitionPopUp.Initialise(*this);
    if (EnergyUIPanel* hunger = hungerUI.get()) {
        if (EnergyController::IsEnergySystemEnabled())
            hunger->Initialise();
        else
            hunger->gameObject()->SetActive(false);
    }
}

void UIGame::PlayShowAnimation() {
    engine::Log::Info("[UIGame]: the in-game page is shown");
    UIController::OnPageOpened(this);
}

void UIGame::PlayHideAnimation() { UIController::OnPageClosed(this); }

void UIGame::SetBackgroundTexture(engine::Texture* texture) {
    if (backgroundImage) backgroundImage->setTexture(texture);
}

}  // namespace Veltrane
