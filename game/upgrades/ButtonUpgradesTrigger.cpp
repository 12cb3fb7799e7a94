/*
 * Shows a canvas with a button while the player is near, and opens the upgrades when the button is
 * clicked or the gamepad prompt is used. OnEnable registers the object with DistanceToggle, and
 * entering or leaving the zone then starts a canvas animation and adds or removes the gamepad
 * prompt. Both animations share canvasAppearCase, so each stops the other before it starts.
 */
#include "game/upgrades/ButtonUpgradesTrigger.h"

#include "engine/core/GameObject.h"
#include "game/control/Control.h"
#include "game/control/UIGamepadButton.h"
#include "game/core/tween/TweenExtensions.h"
#include "game/navigation/DistanceToggle.h"
#include "game/tutorial/GamepadIndicatorUI.h"

namespace Veltrane {

void ButtonUpgradesTrigger::OnWake() {
    UpgradesTrigger::OnWake();
    if (WorldSpaceButton* button = worldSpaceButtonRef.get())
        button->AddOnClickListener([this] { ShowUpgradesPanel(); });
    // Read before any zone animation changes the scale, because PlayerEnteredZone goes back to
    // this value.
    if (engine::Canvas* canvas = canvasRef.get()) canvasDefaultScale = canvas->transform()->localScale();
}

void ButtonUpgradesTrigger::OnEnable() {
    distanceToggleActivated = true;
    isDistanceToggleInCloseMode = false;
    SetCanvasShown(false);
    DistanceToggle::AddObject(this);
}

void ButtonUpgradesTrigger::OnDisable() { DistanceToggle::RemoveObject(this); }

void ButtonUpgradesTrigger::OnDestroy() {
    TweenExtensions::KillActive(canvasAppearCase);
    DistanceToggle::RemoveObject(this);
    if (GamepadIndicatorUI* prompt = GamepadIndicatorUI::Instance()) prompt->RemoveGamepadInteractiopPoint(this);
}

void ButtonUpgradesTrigger::ShowUpgradesPanel() {
    UpgradesTrigger::ShowUpgradesPanel();
    // UIUpgrades::OnFrame switches these two tags the other way when B closes the page.
    UIGamepadButton::EnableTag(UIGamepadButtonTag::Upgrades);
    UIGamepadButton::DisableTag(UIGamepadButtonTag::Game);
}

engine::Vector3 ButtonUpgradesTrigger::OriginPositionOfDT() const { return transform()->position(); }

bool ButtonUpgradesTrigger::IsCanvasShown() const {
    const engine::Canvas* canvas = canvasRef.get();
    return canvas != nullptr && canvas->enabled();
}

void ButtonUpgradesTrigger::SetCanvasShown(bool shown) {
    if (engine::Canvas* canvas = canvasRef.get()) canvas->setEnabled(shown);
}

void ButtonUpgradesTrigger::PlayerEnteredZone() {
    // A gamepad reaches the upgrades through the prompt, not the button.
    if (Control::InputType() != InputType::Gamepad) SetCanvasShown(true);
    isDistanceToggleInCloseMode = true;
    // A hide still running would end by switching the canvas off, so it is stopped first, and the
    // scale it left behind is reset before the new animation.
    TweenExtensions::KillActive(canvasAppearCase);
    if (engine::Canvas* canvas = canvasRef.get()) {
        canvas->transform()->setLocalScale(canvasDefaultScale);
        canvasAppearCase = DistanceToggle::RunShowAnimation(canvas->transform());
    }
    if (GamepadIndicatorUI* prompt = GamepadIndicatorUI::Instance()) prompt->AddGamepadInteractiopPoint(this);
}

void ButtonUpgradesTrigger::PlayerLeavedZone() {
    isDistanceToggleInCloseMode = false;
    TweenExtensions::KillActive(canvasAppearCase);
    if (engine::Canvas* canvas = canvasRef.get()) {
        // The callback runs later, so it holds a Ref and checks it in case the trigger is gone by
        // then.
        engine::Ref<ButtonUpgradesTrigger> self = this;
        canvasAppearCase = DistanceToggle::RunHideAnimation(canvas->transform(), [self] {
            if (self) self->SetCanvasShown(false);
        });
        // Without a tween no completion callback will come, so the canvas is hidden here.
        if (!canvasAppearCase) SetCanvasShown(false);
    }
    if (GamepadIndicatorUI* prompt = GamepadIndicatorUI::Instance()) prompt->RemoveGamepadInteractiopPoint(this);
}

}  // namespace Veltrane
