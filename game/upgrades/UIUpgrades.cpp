/*
 * Runs the upgrades page: a panel that slides in, a list of upgrade rows and gamepad selection
 * among them. SetUpgrades fills the UpgradePanelHelper, PlayShowAnimation then draws the rows and
 * fits the panel to them, and a subscription held while the page is open passes bought global
 * upgrades on to the helper. Showing takes movement control away and hiding gives it back, so the
 * two must come in pairs. The page is reported closed once the panel has slid out, or at once when
 * it has no panel.
 */
#include "game/upgrades/UIUpgrades.h"

#include "engine/platform/Log.h"
#include "game/control/Control.h"
#include "game/control/GamepadControl.h"
#include "game/control/Joystick.h"
#include "game/control/UIGamepadButton.h"
#include "game/core/audio/AudioClips.h"
#include "game/core/audio/AudioController.h"
#include "game/core/haptic/Haptic.h"
#include "game/core/tween/Ease.h"
#include "game/core/tween/GraphicTweenCases.h"
#include "game/core/tween/RectTransformTweenCases.h"
#include "game/core/tween/TweenExtensions.h"
#include "game/core/ui/UIController.h"
#include "game/pages/UIExtensions.h"
#include "game/upgrades/GlobalUpgradesEventsHandler.h"

namespace Veltrane {

// Called from each entry point that needs the helper, so SetUpgrades works even before Initialise.
void UIUpgrades::EnsureHelper() {
    if (!upgradeHelper) upgradeHelper = std::make_unique<UpgradePanelHelper>(*this);
}

void UIUpgrades::Initialise() {
    EnsureHelper();
    if (closeButton) closeButton->onClick.Add(this, [this] { OnCloseButtonClicked(); });
    if (engine::RectTransform* panel = panelRectTransform.get()) {
        panel->setAnchoredPosition(HIDE_POSITION);
        // The full heights are kept here because FitPanelToRows later changes the panel's own
        // size. The viewport's sizeDelta is added to the panel's height: 900 with a sizeDelta of
        // -100 gives a viewport of 800.
        panelHeight = panel->sizeDelta().y;
        viewportHeight = panelHeight + (viewportRectTransform ? viewportRectTransform->sizeDelta().y : 0.0f);
    }
}

void UIUpgrades::SetUpgrades(const std::vector<IUpgrade*>& upgrades) {
    EnsureHelper();
    // The previous list is cleared first; otherwise a building's upgrades would be added to those
    // of the last opening.
    upgradeHelper->Reset();
    upgradeHelper->AddUpgrades(upgrades);
}

void UIUpgrades::PlayShowAnimation() {
    EnsureHelper();
    // Showing the page twice without a hide between keeps one subscription, so the helper hears of
    // each purchase once.
    if (!isSubscribed) {
        hubSubscription = GlobalUpgradesEventsHandler::OnUpgraded.Add(
            this, [this](GlobalUpgradeType type, AbstactGlobalUpgrade* upgrade) {
                upgradeHelper->OnUpgraded(type, upgrade);
            });
        isSubscribed = true;
    }
    if (engine::Image* fade = fadeImage.get()) {
        engine::Color clear = fade->color();
        clear.a = 0.0f;
        fade->setColor(clear);
        GraphicTweenCases::DOFade(fade, kFadeAlpha, kAnimationDuration);
    }
    if (engine::RectTransform* panel = panelRectTransform.get()) {
        // Put back to the hidden position each time, so the slide starts from there even if an
        // earlier hide was cut short.
        panel->setAnchoredPosition(HIDE_POSITION);
        RectTransformTweenCases::DOAnchoredPosition(panel, DEFAULT_POSITION, kAnimationDuration)
            ->SetEasing(Ease::Type::CircOut);
    }
    if (Joystick* joystick = Joystick::Instance()) joystick->HideVisuals();
    upgradeHelper->Show();
    upgradeHelper->Redraw(true);
    selectedItemId = 0;
    // With the on-screen joystick no row is marked as selected. With an empty list Select returns
    // without doing anything.
    if (Control::InputType() != InputType::UIJoystick) Select(0);
    FitPanelToRows();
    Control::DisableMovementControl();
    // All tags go off before Upgrades comes on; the other way round the page's own buttons would
    // be switched off too.
    UIGamepadButton::DisableAllTags();
    UIGamepadButton::EnableTag(UIGamepadButtonTag::Upgrades);
    for (UpgradeUIPanel* row : upgradeHelper->Rows()) {
        IUpgrade* upgrade = row->Upgrade();
        engine::Log::Info("[Upgrades]: " + upgrade->Title() + " " + row->levelText->text() +
                          (upgrade->IsMaxedOut() ? ", max" : ", " + row->priceText->text()));
    }
    UIController::OnPageOpened(this);
}

void UIUpgrades::PlayHideAnimation() {
    if (isSubscribed) {
        GlobalUpgradesEventsHandler::OnUpgraded.Remove(hubSubscription);
        isSubscribed = false;
    }
    if (Joystick* joystick = Joystick::Instance()) joystick->ShowVisuals();
    if (engine::Image* fade = fadeImage.get()) GraphicTweenCases::DOFade(fade, 0.0f, kAnimationDuration);
    // The slide may outlast the page, so the callback holds a Ref and reports the closing only if
    // the page still exists.
    engine::Ref<UIUpgrades> self(this);
    auto closed = [self] {
        if (UIUpgrades* page = self.get()) UIController::OnPageClosed(page);
    };
    if (engine::RectTransform* panel = panelRectTransform.get()) {
        RectTransformTweenCases::DOAnchoredPosition(panel, HIDE_POSITION, kAnimationDuration)
            ->SetEasing(Ease::Type::CircIn)
            ->OnComplete(closed);
    } else {
        closed();
    }
    if (upgradeHelper) upgradeHelper->DisableAll();
    Control::EnableMovementControl();
}

// Shrinks the panel when the rows don't fill the viewport and otherwise gives it its full height.
// With a panel of 900 and a viewport of 800, rows totalling 500 give 500 + 100 = 600, while rows
// totalling 1000 give 900 and the content scrolls. The first row's height stands for all rows, and
// no rows count as 0.
void UIUpgrades::FitPanelToRows() {
    const std::vector<UpgradeUIPanel*> rows = upgradeHelper->Rows();
    const float rowHeight = rows.empty() ? 0.0f : engine::RectTransform::Of(*rows.front()->gameObject())->sizeDelta().y;
    const float contentHeight = (rowHeight + UpgradePanelHelper::kRowSpacing) * static_cast<float>(rows.size());
    if (engine::RectTransform* panel = panelRectTransform.get()) {
        const float height =
            contentHeight < viewportHeight ? contentHeight + (panelHeight - viewportHeight) : panelHeight;
        panel->setSizeDelta({panel->sizeDelta().x, height});
    }
    if (engine::Transform* content = contentTransform.get()) {
        engine::RectTransform* rect = engine::RectTransform::Of(*content->gameObject());
        rect->setSizeDelta({rect->sizeDelta().x, contentHeight});
    }
}

void UIUpgrades::Select(int index) {
    const std::vector<UpgradeUIPanel*> rows = upgradeHelper->Rows();
    if (index < 0 || index >= static_cast<int>(rows.size())) return;
    selectedItemId = index;
    rows[static_cast<std::size_t>(index)]->OnSelect();
}

void UIUpgrades::MoveSelection(int step) {
    const std::vector<UpgradeUIPanel*> rows = upgradeHelper->Rows();
    const int next = selectedItemId + step;
    // Checked before the old row is deselected, so a step past either end leaves the selection as
    // it is: with 3 rows, going on from 2 gives 3 and nothing changes.
    if (next < 0 || next >= static_cast<int>(rows.size())) return;
    if (selectedItemId >= 0 && selectedItemId < static_cast<int>(rows.size()))
        rows[static_cast<std::size_t>(selectedItemId)]->OnDeselect();
    Select(next);
    if (scrollRect) {
        // Stops the previous scroll, so quick presses don't leave two tweens moving the same list.
        TweenExtensions::KillActive(scrollCase);
        scrollCase = TweenExtensions::DoSnapTargetTop(
            scrollRect.get(), engine::RectTransform::Of(*rows[next]->gameObject()), kScrollDuration);
        if (scrollCase) scrollCase->SetEasing(Ease::Type::SineOut);
    }
}

void UIUpgrades::OnFrame() {
    if (!isPageDisplayed || !upgradeHelper || Control::InputType() != InputType::Gamepad) return;
    if (GamepadControl::WasButtonPressedThisFrame(GamepadButtonType::B)) {
        UIExtensions::ClickButton(closeButton.get());
        UIGamepadButton::DisableTag(UIGamepadButtonTag::Upgrades);
        UIGamepadButton::EnableTag(UIGamepadButtonTag::Game);
        // Leaves at once, so a direction pressed in the same frame doesn't move the selection on a
        // closing page.
        return;
    }
    if (GamepadControl::WasButtonPressedThisFrame(GamepadButtonType::DDown)) MoveSelection(1);
    if (GamepadControl::WasButtonPressedThisFrame(GamepadButtonType::DUp)) MoveSelection(-1);
}

void UIUpgrades::OnCloseButtonClicked() {
    Haptic::Play(Haptic::HAPTIC_LIGHT);
    if (AudioClips* clips = AudioController::AudioClips())
        if (clips->buttonSound) AudioController::PlaySound(clips->buttonSound.get(), 1.0f);
    engine::Log::Info("[Upgrades]: the upgrades page is closed");
    UIController::HidePage(this);
}

}  // namespace Veltrane
