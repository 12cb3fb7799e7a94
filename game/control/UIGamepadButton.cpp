/*
 * Lets a gamepad button click a screen button, gated by one static set of active groups that all
 * instances share. In gamepad mode OnFrame finds the press, schedules SwitchTags and clicks the
 * button; in other modes the click listener calls SwitchTags itself. The icon follows the input
 * type and the focus, and a highlight pulses its scale until it is stopped.
 */
#include "game/control/UIGamepadButton.h"

#include "engine/core/ResetRegistry.h"
#include "engine/ui/EventSystem.h"
#include "game/control/Control.h"
#include "game/control/GamepadControl.h"
#include "game/core/tween/TransformTweenCases.h"
#include "game/core/tween/Tween.h"
#include "game/pages/UIExtensions.h"

namespace Veltrane {

UIGamepadButtonTag UIGamepadButton::ActiveButtonTags = UIGamepadButtonTag::MainMenu;

namespace {

constexpr float kHighlightMin = 0.9f;
constexpr float kHighlightMax = 1.2f;
constexpr float kHighlightDuration = 1.0f;
constexpr float kReturnDuration = 0.2f;
// The gamepad's press clicks the button through the interface; the groups
// move on only once that click has gone through.
constexpr int kTagSwitchFrames = 2;

}  // namespace

void UIGamepadButton::EnableTag(UIGamepadButtonTag tags) { ActiveButtonTags = ActiveButtonTags | tags; }

void UIGamepadButton::DisableTag(UIGamepadButtonTag tags) { ActiveButtonTags = ActiveButtonTags & ~tags; }

void UIGamepadButton::DisableAllTags() { ActiveButtonTags = UIGamepadButtonTag::None; }

void UIGamepadButton::OnWake() {
    button = GetComponent<engine::Button>();
    UpdateIcon(Control::InputType());
    // The handler captures this, so the subscription is kept for OnDestroy to remove.
    inputChanged = Control::OnInputChanged.Add(this, [this](InputType type) { UpdateIcon(type); });
    if (button) button->onClick.Add(this, [this] { OnButtonClicked(); });
    if (engine::EventSystem* events = engine::EventSystem::current()) events->SetSelectedGameObject(nullptr);
}

void UIGamepadButton::OnDestroy() { Control::OnInputChanged.Remove(inputChanged); }

void UIGamepadButton::UpdateIcon(InputType type) {
    if (!gamepadButtonIcon) return;
    const bool shown = type == InputType::Gamepad && isInFocus;
    gamepadButtonIcon->gameObject()->SetActive(shown);
    if (shown && Control::GamepadData() != nullptr)
        gamepadButtonIcon->setSprite(Control::GamepadData()->GetButtonIcon(buttonType));
}

void UIGamepadButton::SetFocus(bool state) {
    isInFocus = state;
    if (gamepadButtonIcon)
        gamepadButtonIcon->gameObject()->SetActive(state && Control::InputType() == InputType::Gamepad);
}

void UIGamepadButton::OnFrame() {
    if (Control::InputType() != InputType::Gamepad) return;
    // One shared flag is enough: a button tagged Game and Popup (17) passes while Popup (16) is
    // active, but not while only MainMenu (32) is.
    if ((buttonTag & ActiveButtonTags) == UIGamepadButtonTag::None || !isInFocus) return;
    if (!GamepadControl::WasButtonPressedThisFrame(buttonType)) return;
    // The button may be destroyed before the scheduled call runs, so the call holds a Ref and
    // tests it.
    engine::Ref<UIGamepadButton> self = this;
    // If the groups changed at once, a button in the newly enabled group that updates later this
    // frame could react to the same press.
    Tween::NextFrame(
        [self] {
            if (self) self->SwitchTags();
        },
        kTagSwitchFrames, true);
    if (button) UIExtensions::ClickButton(button.get());
}

void UIGamepadButton::OnButtonClicked() {
    // The gamepad's own press switches the groups when its scheduled call runs.
    if (Control::InputType() == InputType::Gamepad) return;
    SwitchTags();
}

void UIGamepadButton::SwitchTags() {
    // Disabling comes first, so a flag present in both sets ends up active. With MainMenu (32)
    // active, disabling 32 and enabling Game (1) leaves 1.
    DisableTag(buttonsToDisable);
    EnableTag(buttonsToEnable);
}

void UIGamepadButton::StartHighlight() {
    if (isHighlightActive) return;
    isHighlightActive = true;
    // A return to normal size may still be running from the last stop, and would work on the same
    // scale as the new pulse.
    if (returnCase) returnCase->Kill();
    returnCase.reset();
    StartHighlightCycle();
}

void UIGamepadButton::StartHighlightCycle() {
    if (!gamepadButtonIcon) return;
    engine::Ref<UIGamepadButton> self = this;
    highlightScaleCase =
        TransformTweenCases::DOPingPongScale(gamepadButtonIcon.get(), kHighlightMin, kHighlightMax, kHighlightDuration,
                                             Ease::Type::SineInOut, Ease::Type::SineInOut);
    // Each finished cycle starts the next one, so the pulse repeats for as long as
    // isHighlightActive stays true.
    if (highlightScaleCase)
        highlightScaleCase->OnComplete([self] {
            if (self && self->isHighlightActive) self->StartHighlightCycle();
        });
}

void UIGamepadButton::StopHighLight() {
    if (!isHighlightActive) return;
    // Cleared before the tween is killed, so the completion handler's test can no longer start
    // another cycle.
    isHighlightActive = false;
    if (highlightScaleCase) highlightScaleCase->Kill();
    highlightScaleCase.reset();
    if (gamepadButtonIcon)
        returnCase = TransformTweenCases::DOScale(gamepadButtonIcon.get(), 1.0f, kReturnDuration)
                         ->SetEasing(Ease::Type::SineOut);
}

void UIGamepadButton::Reset() { ActiveButtonTags = UIGamepadButtonTag::MainMenu; }

namespace {

const engine::ResetHook kResetHook{"UIGamepadButton", &UIGamepadButton::Reset};

}  // namespace

}  // namespace Veltrane
