/*
 * Drives the panel of one chest from set-up to unlock. Initialise hides the canvas, picks the
 * button that fits the chest's unlock type and wires its click; Activate and Disable then fade the
 * panel in and out and enter or leave the gamepad prompt. A click, by pointer or through Interact,
 * ends in one of the two click handlers, which unlock the chest and call Disable. Both fades share
 * one tween handle, so a new fade first stops the one before.
 */
#include "game/chests/ChestUIBehavior.h"

#include "engine/core/GameObject.h"
#include "engine/math/Vector2.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/chests/ChestBehavior.h"
#include "game/core/tween/TweenCase.h"
#include "game/core/tween/UITweenCases.h"
#include "game/tutorial/GamepadIndicatorUI.h"

namespace Veltrane {

void ChestUIBehavior::OnWake() {
    // Initialise hides the panel through these two references, so it has to run after this; before
    // it they are empty and the hiding is skipped.
    canvas = GetComponent<engine::Canvas>();
    canvasGroup = GetComponent<engine::CanvasGroup>();
}

ChestBehavior* ChestUIBehavior::Chest() const { return chestBehavior.get(); }

void ChestUIBehavior::Initialise(ChestBehavior* chest) {
    chestBehavior = chest;
    if (engine::Canvas* c = canvas.get()) c->setEnabled(false);
    if (engine::CanvasGroup* group = canvasGroup.get()) group->setAlpha(0.0f);
    // A null chest leaves the panel hidden, and both click handlers return early on it.
    if (chest == nullptr) return;

    switch (chest->unlockType) {
    case ChestBehavior::UnlockType::Unlocked:
        gameObject()->SetActive(false);
        break;
    case ChestBehavior::UnlockType::Purchase:
        if (engine::Button* button = purchaseButton.get()) {
            button->gameObject()->SetActive(true);
            // Dropping this object's handler first keeps a second Initialise from wiring the click
            // twice.
            button->onClick.RemoveOwner(this);
            button->onClick.Add(this, [this] { OnPurchaseButtonClicked(); });
        }
        if (engine::Button* button = adsButton.get()) button->gameObject()->SetActive(false);
        if (engine::Text* text = priceText.get()) text->setText(chest->UnlockPrice().GetTextWithIcon());
        // Comes after setText, since the width is taken from the new text.
        FitPurchaseButton();
        break;
    case ChestBehavior::UnlockType::Ad:
        if (engine::Button* button = adsButton.get()) {
            button->gameObject()->SetActive(true);
            button->onClick.RemoveOwner(this);
            button->onClick.Add(this, [this] { OnAdButtonClicked(); });
        }
        if (engine::Button* button = purchaseButton.get()) button->gameObject()->SetActive(false);
        break;
    }
}

void ChestUIBehavior::FitPurchaseButton() {
    engine::Button* button = purchaseButton.get();
    engine::Text* text = priceText.get();
    if (button == nullptr || text == nullptr) return;
    auto* rect = button->GetComponent<engine::RectTransform>();
    if (rect == nullptr) return;
    // A price 80 wide gives a button 130 wide; the height stays as it was.
    rect->setSizeDelta(engine::Vector2(text->preferredWidth() + kPurchaseButtonPadding, rect->sizeDelta().y));
}

void ChestUIBehavior::Activate() {
    if (engine::Canvas* c = canvas.get()) c->setEnabled(true);
    StopFade();
    if (engine::CanvasGroup* group = canvasGroup.get())
        stateTweenCase = UITweenCases::DOFade(group, 1.0f, kFadeDuration);
    if (GamepadIndicatorUI* prompt = GamepadIndicatorUI::Instance()) prompt->AddGamepadInteractiopPoint(this);
}

void ChestUIBehavior::Disable() {
    StopFade();
    LeavePrompt();
    engine::CanvasGroup* group = canvasGroup.get();
    if (group == nullptr) {
        if (engine::Canvas* c = canvas.get()) c->setEnabled(false);
        return;
    }
    stateTweenCase = UITweenCases::DOFade(group, 0.0f, kFadeDuration);
    // The callback holds its own reference to the canvas and not this component, so it uses no
    // member when the fade ends.
    engine::Ref<engine::Canvas> faded = canvas;
    auto hide = [faded] {
        if (engine::Canvas* c = faded.get()) c->setEnabled(false);
    };
    if (stateTweenCase)
        stateTweenCase->OnComplete(hide);
    else
        hide();
}

bool ChestUIBehavior::IsShown() const {
    const engine::Canvas* c = canvas.get();
    // Stays true during a fade-out, as the canvas is disabled only when the fade completes.
    return gameObject()->activeInHierarchy() && c != nullptr && c->enabled();
}

void ChestUIBehavior::Interact() {
    engine::Button* ad = adsButton.get();
    // Initialise leaves the ad button inactive for a priced chest, so the click then goes to the
    // purchase button.
    if (ad != nullptr && ad->gameObject()->activeInHierarchy()) {
        ad->Click();
        return;
    }
    if (engine::Button* purchase = purchaseButton.get()) purchase->Click();
}

void ChestUIBehavior::OnPurchaseButtonClicked() {
    ChestBehavior* chest = chestBehavior.get();
    // Checked before any money is taken, so a chest already unlocked is not charged again.
    if (chest == nullptr || chest->IsUnlocked()) return;
    if (!chest->UnlockPrice().EnoughMoneyOnBalance()) return;
    chest->UnlockPrice().SubstractFromBalance();
    chest->UnlockChest();
    Disable();
}

void ChestUIBehavior::OnAdButtonClicked() {
    ChestBehavior* chest = chestBehavior.get();
    if (chest == nullptr || chest->IsUnlocked()) return;
    engine::Log::Warning(kMonetizationMissingWarning);
    chest->UnlockChest();
    Disable();
}

void ChestUIBehavior::StopFade() {
    if (stateTweenCase) stateTweenCase->Kill();
    stateTweenCase.reset();
}

void ChestUIBehavior::LeavePrompt() {
    if (GamepadIndicatorUI* prompt = GamepadIndicatorUI::Instance()) prompt->RemoveGamepadInteractiopPoint(this);
}

void ChestUIBehavior::OnDestroy() {
    // The prompt was given a pointer to this object and a fade may still be running, so both are
    // let go here.
    StopFade();
    LeavePrompt();
}

}  // namespace Veltrane
