/*
 * Runs the in-game screen: it sets up the joystick, counters and buttons, opens other pages from
 * those buttons, and mirrors how full the current player's inventory is. Showing the page binds it
 * to the player of the moment and hiding it unbinds, so capacity changes reach UpdateInventoryUI
 * only in between. That method chooses between the full look and the plain numbers, and sets the
 * flag that lets OnFrame animate the shine.
 */
#include "game/pages/UIGame.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Log.h"
#include "engine/ui/Canvas.h"
#include "game/control/UIGamepadButton.h"
#include "game/core/currencies/CurrenciesController.h"
#include "game/core/currencies/CurrenciesHelper.h"
#include "game/core/tween/TransformTweenCases.h"
#include "game/core/tween/TweenExtensions.h"
#include "game/core/ui/NotchSaveArea.h"
#include "game/core/ui/UIController.h"
#include "game/energy/EnergyController.h"
#include "game/pages/InventoryUIPage.h"
#include "game/pages/PageFeedback.h"
#include "game/pages/UIPause.h"
#include "game/player/PlayerBehavior.h"
#include "game/tutorial/GamepadIndicatorUI.h"
#include "game/tutorial/TutorialCanvasController.h"
#include "game/upgrades/GlobalUpgradesController.h"
#include "game/world/WorldController.h"

namespace Veltrane {

void UIGame::Initialise() {
    if (joystick) joystick->Initialise(GetComponent<engine::Canvas>());
    if (inventoryButton) inventoryButton->onClick.Add(this, [this] { OnInventoryButtonClicked(); });
    if (upgradesButton) upgradesButton->onClick.Add(this, [this] { OnUpgradesButonClicked(); });
    if (pauseButton) pauseButton->onClick.Add(this, [this] { OnPauseButtonClicked(); });
    if (currenciesUIController) currenciesUIController->Initialise(CurrenciesController::Currencies());
    if (EnergyUIPanel* hunger = hungerUI.get()) {
        // With the energy system off the panel is hidden altogether, so no panel without data is
        // left on the screen.
        if (EnergyController::IsEnergySystemEnabled())
            hunger->Initialise();
        else
            hunger->gameObject()->SetActive(false);
    }
    if (safeAreaRectTransform) NotchSaveArea::RegisterRectTransform(safeAreaRectTransform.get());
    if (tutorialCanvasController) tutorialCanvasController->Initialise();
    worldTransitionPopUp.Initialise(*this);
    if (backgroundImage) backgroundImage->setColor(engine::Color::white());
    if (gamepadInteractor) gamepadInteractor->Init();
}

void UIGame::HighlightUpgradesButton() {
    // Set before the button is tested, so the flag is on even when there is no button to point at.
    upgradesButtonHighlighted = true;
    if (upgradesButton)
        TutorialCanvasController::ActivatePointerScreenPos(upgradesButton->GetComponent<engine::RectTransform>(),
                                                           TutorialCanvasController::POINTER_DEFAULT);
}

void UIGame::StopUpgradesButtonHighlight() {
    upgradesButtonHighlighted = false;
    TutorialCanvasController::ResetPointer();
}

void UIGame::PlayShowAnimation() {
    engine::Log::Info("[UIGame]: the in-game page is shown");
    // Bound again on each showing, because the player object may have been replaced since the page
    // was last open.
    BindToCurrentPlayer();
    UIController::OnPageOpened(this);
    UIGamepadButton::DisableAllTags();
    UIGamepadButton::EnableTag(UIGamepadButtonTag::Game);
}

void UIGame::PlayHideAnimation() {
    Unbind();
    UIController::OnPageClosed(this);
}

void UIGame::BindToCurrentPlayer() {
    // Has to come before player is overwritten: the old reference is needed to reach the old
    // inventory. It also keeps a second binding to the same player from updating the page twice
    // per change.
    Unbind();
    player = WorldController::playerBehavior;
    if (PlayerBehavior* current = player.get())
        current->Inventory().CapacityChanged.Add(this, [this] { UpdateInventoryUI(); });
    // The event reports later changes only, so the present state is drawn here.
    UpdateInventoryUI();
}

void UIGame::Unbind() {
    // A player already gone took its inventory and our subscription with it.
    if (PlayerBehavior* previous = player.get()) previous->Inventory().CapacityChanged.RemoveOwner(this);
    player = nullptr;
}

void UIGame::KillInventoryTweens() {
    // Stops a dot tween still under way, so that growing and shrinking do not pull at the same
    // scale together.
    TweenExtensions::KillActive(redDotTween);
    redDotTween.reset();
}

void UIGame::UpdateInventoryUI() {
    PlayerBehavior* current = player.get();
    if (current == nullptr) return;
    KillInventoryTweens();
    const PlayerInventory& inventory = current->Inventory();
    // When full, the dot grows to scale 1 and kFullText replaces the numbers; the return keeps the
    // code below from shrinking the dot and writing the numbers back.
    if (inventory.IsFull()) {
        if (inventoryRedDot)
            redDotTween = TransformTweenCases::DOScale(inventoryRedDot.get(), 1.0f, kRedDotDuration)
                              ->SetEasing(Ease::Type::SineOut);
        shineRunning = true;
        if (inventoryCapacityText) inventoryCapacityText->setText(kFullText);
        return;
    }
    // With room left the dot shrinks to scale 0, which hides it without switching its object off.
    if (inventoryRedDot)
        redDotTween =
            TransformTweenCases::DOScale(inventoryRedDot.get(), 0.0f, kRedDotDuration)->SetEasing(Ease::Type::SineIn);
    if (inventoryCapacityText)
        inventoryCapacityText->setText(CurrenciesHelper::Format(inventory.CurrentCapacity()) + "/" +
                                       CurrenciesHelper::Format(inventory.MaxCapacity()));
}

void UIGame::OnFrame() {
    if (!shineRunning || !inventoryShine) return;
    engine::Color colour = inventoryShine->color();
    // Alpha runs back and forth between 0 and 1. With a speed of 2 per second and a frame of 0.1
    // s, 0.9 becomes 1.1, is cut to 1 and the speed turns negative, so the next frame gives 0.8.
    // Cutting to the limit matters: an overshoot left in place could still be outside after a
    // shorter frame and turn the speed round again.
    colour.a += shineSpeed * engine::Time::deltaTime();
    if (colour.a > 1.0f) {
        colour.a = 1.0f;
        shineSpeed = -shineSpeed;
    } else if (colour.a <= 0.0f) {
        colour.a = 0.0f;
        shineSpeed = -shineSpeed;
    }
    inventoryShine->setColor(colour);
}

// UpdateInventoryUI sets the flag again when it next finds the inventory full.
void UIGame::OnDisable() { shineRunning = false; }

void UIGame::OnInventoryButtonClicked() {
    InventoryUIPage* inventory = UIController::GetPage<InventoryUIPage>();
    if (inventory != nullptr) {
        UIController::ShowPage(inventory);
        // The page's tutorial object takes over the state of the hint on this screen, so it has to
        // be read before SetInventoryTutorialState(false) below switches that hint off.
        if (inventory->tutorialObject)
            inventory->tutorialObject->SetActive(inventoryTutorial && inventoryTutorial->activeSelf());
    }
    SetInventoryTutorialState(false);
    PageFeedback::ButtonPressed();
}

void UIGame::OnUpgradesButonClicked() {
    PageFeedback::ButtonPressed();
    engine::Log::Info("[UIGame]: the upgrades button is pressed");
    GlobalUpgradesController::OpenMainUpgradesPage();
    // Pressing the button ends its highlight; the tutorial pointer is reset even if no highlight
    // was on.
    StopUpgradesButtonHighlight();
}

void UIGame::OnPauseButtonClicked() {
    PageFeedback::ButtonPressed();
    UIController::ShowPage<UIPause>();
}

void UIGame::SetBackgroundTexture(engine::Texture* texture) {
    if (backgroundImage) backgroundImage->setTexture(texture);
}

void UIGame::SetInventoryTutorialState(bool state) {
    if (inventoryTutorial) inventoryTutorial->SetActive(state);
}

}  // namespace Veltrane
