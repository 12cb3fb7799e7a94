/*
 * Leads pointer clicks and the gamepad's A button to the same Click, and keeps the outline in step
 * with the selection and the input device. Select subscribes to device changes; Deselect and
 * OnDestroy end the subscription.
 */
#include "game/pages/PauseItem.h"

#include "game/control/Control.h"
#include "game/control/GamepadControl.h"

namespace Veltrane {

void PauseItem::Select() {
    isSelected = true;
    // Keeps a second Select in a row from leaving two handlers behind.
    Control::OnInputChanged.Remove(inputChanged);
    inputChanged = Control::OnInputChanged.Add(this, [this](InputType type) { OnControlChanged(type); });
    // The event reports later changes only, so the present device is applied by hand.
    OnControlChanged(Control::InputType());
}

void PauseItem::Deselect() {
    isSelected = false;
    Control::OnInputChanged.Remove(inputChanged);
    ShowOutline(false);
}

void PauseItem::OnControlChanged(InputType type) { ShowOutline(isSelected && type == InputType::Gamepad); }

void PauseItem::ShowOutline(bool shown) {
    if (outlineImage) outlineImage->gameObject()->SetActive(shown);
}

void PauseItem::OnFrame() {
    if (isSelected && Control::InputType() == InputType::Gamepad &&
        GamepadControl::WasButtonPressedThisFrame(GamepadButtonType::A))
        Click();
}

void PauseItem::OnPointerClick(engine::PointerEventData& /*eventData*/) { Click(); }

void PauseItem::OnDestroy() { Control::OnInputChanged.Remove(inputChanged); }

}  // namespace Veltrane
