/*
 * Clicks and code share setIsOn, which stores the state and updates the graphic before raising
 * onValueChanged.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"

namespace engine {

void Toggle::setIsOn(bool value) {
    if (value == isOn_) return;
    SetIsOnWithoutNotify(value);
    onValueChanged.Invoke(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    isOn_ = value;
    ShowState();
}

void Toggle::setGraphic(Graphic* graphic) {
    graphic_ = graphic;
    // A newly set graphic takes on the current state at once, without an event.
    ShowState();
}

void Toggle::ShowState() {
    if (Graphic* g = graphic_.get()) g->setEnabled(isOn_);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (isActiveAndEnabled() && IsInteractable()) setIsOn(!isOn_);
}

}  // namespace engine
