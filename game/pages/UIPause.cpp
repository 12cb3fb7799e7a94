/*
 * Freezes the game behind a sliding panel and lets it go on when the panel has left. Showing eases
 * the time scale to 0, selects the first entry and moves gamepad input to the popup tag; hiding
 * eases it back to 1 and returns control once the slide out is complete. The running tweens share
 * one list, which is emptied before either direction starts, so opposite animations don't compete.
 * On a gamepad, the frame handler moves the selection or closes the page.
 */
#include "game/pages/UIPause.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/math/Maths.h"
#include "engine/platform/Log.h"
#include "game/control/Control.h"
#include "game/control/GamepadControl.h"
#include "game/control/UIGamepadButton.h"
#include "game/core/tween/GraphicTweenCases.h"
#include "game/core/tween/RectTransformTweenCases.h"
#include "game/core/tween/Tween.h"
#include "game/core/tween/TweenExtensions.h"
#include "game/core/ui/UIController.h"
#include "game/pages/PageFeedback.h"
#include "game/pages/UIExtensions.h"

namespace Veltrane {

void UIPause::Initialise() {
    if (closeButton) closeButton->onClick.Add(this, [this] { OnCloseButtonClicked(); });
    // Two frames are waited out in turn: the first drops entries that have removed themselves, the
    // second measures what is left. Each step tests the Ref again, since the page may be gone by
    // then.
    engine::Ref<UIPause> self = this;
    // The entries settle during their first frames (some remove themselves).
    Tween::NextFrame([self] {
        if (!self) return;
        self->DropMissingItems();
        Tween::NextFrame([self] {
            if (self) self->FitPanelToItems();
        });
    });
}

void UIPause::DropMissingItems() {
    std::erase_if(items, [](const engine::Ref<PauseItem>& item) { return !item; });
}

// Sets the panel's height to the sum of its entries' heights plus the padding, leaving the width
// alone. Three entries of 100 give 300 + 165 = 465.
void UIPause::FitPanelToItems() {
    if (!panelRect) return;
    float height = 0.0f;
    for (const engine::Ref<PauseItem>& item : items)
        if (item)
            if (auto* rect = item->GetComponent<engine::RectTransform>()) height += rect->sizeDelta().y;
    engine::Vector2 size = panelRect->sizeDelta();
    size.y = height + kPanelPadding;
    panelRect->setSizeDelta(size);
}

PauseItem* UIPause::SelectedItem() const {
    // An empty list fails this test even with the id at 0, so callers get null and must check for
    // it.
    if (selectedItemId < 0 || selectedItemId >= static_cast<int>(items.size())) return nullptr;
    return items[static_cast<std::size_t>(selectedItemId)].get();
}

void UIPause::KillTweens() {
    for (const std::shared_ptr<TweenCase>& tween : tweens) TweenExtensions::KillActive(tween);
    tweens.clear();
}

void UIPause::TweenTimeScale(float from, float to) {
    // These tweens run in real time: one that followed the time scale would stall as the scale
    // nears 0. The clamp keeps the scale between 0 and 1 whatever value the tween delivers.
    tweens.push_back(Tween::DoFloat(
        from, to, kAnimationDuration, [](float value) { engine::Time::setTimeScale(engine::Maths::Clamp01(value)); },
        0.0f, true));
}

void UIPause::PlayShowAnimation() {
    KillTweens();
    // Done before the selection is set to 0, so that index 0 names an entry that still exists.
    DropMissingItems();
    TweenTimeScale(1.0f, 0.0f);
    if (blackFade)
        tweens.push_back(GraphicTweenCases::DOFade(blackFade.get(), kFadeAlpha, kAnimationDuration, 0.0f, true));
    if (panelRect) {
        engine::Vector2 position = panelRect->anchoredPosition();
        // The panel is put at its hidden height first, so the slide covers the full way even if a
        // hide was cut short.
        panelRect->setAnchoredPosition({position.x, panelHiddenY});
        tweens.push_back(RectTransformTweenCases::DOAnchoredPosition(
                             panelRect.get(), engine::Vector2(position.x, panelShownY), kAnimationDuration, 0.0f, true)
                             ->SetEasing(Ease::Type::SineOut));
    }
    selectedItemId = 0;
    if (PauseItem* item = SelectedItem()) item->Select();
    engine::Log::Info("[UIPause]: the game is paused");
    UIController::OnPageOpened(this);
    Control::DisableMovementControl();
    // Clearing the tags before enabling one leaves the popup's buttons as the only ones that
    // answer the gamepad.
    UIGamepadButton::DisableAllTags();
    UIGamepadButton::EnableTag(UIGamepadButtonTag::Popup);
}

void UIPause::PlayHideAnimation() {
    KillTweens();
    TweenTimeScale(0.0f, 1.0f);
    if (blackFade) tweens.push_back(GraphicTweenCases::DOFade(blackFade.get(), 0.0f, kAnimationDuration, 0.0f, true));
    engine::Ref<UIPause> self = this;
    // Everything that hands the game back waits here for the end of the slide, so the player can't
    // move while the panel is still leaving.
    auto closed = [self] {
        if (!self) return;
        engine::Log::Info("[UIPause]: the game goes on");
        UIController::OnPageClosed(self.get());
        if (PauseItem* item = self->SelectedItem()) item->Deselect();
        Control::EnableMovementControl();
        UIGamepadButton::DisableAllTags();
        UIGamepadButton::EnableTag(UIGamepadButtonTag::Game);
    };
    // With no panel there is no slide to wait for, so the page closes at once while the time scale
    // is still easing back.
    if (!panelRect) {
        closed();
        return;
    }
    const engine::Vector2 position = panelRect->anchoredPosition();
    tweens.push_back(RectTransformTweenCases::DOAnchoredPosition(
                         panelRect.get(), engine::Vector2(position.x, panelHiddenY), kAnimationDuration, 0.0f, true)
                         ->SetEasing(Ease::Type::SineIn)
                         ->OnComplete(closed));
}

void UIPause::OnFrame() {
    if (!isPageDisplayed || Control::InputType() != InputType::Gamepad) return;
    if (GamepadControl::WasButtonPressedThisFrame(GamepadButtonType::B)) {
        engine::Time::setTimeScale(kClosingTimeScale);
        UIExtensions::ClickButton(closeButton.get());
        UIGamepadButton::DisableTag(UIGamepadButtonTag::Popup);
        UIGamepadButton::EnableTag(UIGamepadButtonTag::Game);
        // Leaving here keeps a direction pressed in the same frame from moving the selection on a
        // closing page.
        return;
    }
    if (GamepadControl::WasButtonPressedThisFrame(GamepadButtonType::DDown)) MoveSelection(1);
    if (GamepadControl::WasButtonPressedThisFrame(GamepadButtonType::DUp)) MoveSelection(-1);
}

void UIPause::MoveSelection(int step) {
    const int next = selectedItemId + step;
    // The selection stops at both ends and doesn't wrap: with three entries and id 2, a step of 1
    // gives 3 and nothing changes.
    if (next < 0 || next >= static_cast<int>(items.size())) return;
    if (PauseItem* item = SelectedItem()) item->Deselect();
    selectedItemId = next;
    if (PauseItem* item = SelectedItem()) item->Select();
}

void UIPause::OnCloseButtonClicked() {
    UIController::HidePage<UIPause>();
    PageFeedback::ButtonPressed();
}

}  // namespace Veltrane
