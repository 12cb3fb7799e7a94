/*
 * Raises onClick for pointer and direct calls alike, through the same checks.
 */
#include "engine/ui/Button.h"

namespace engine {

bool Button::Click() {
    if (!isActiveAndEnabled() || !IsInteractable()) return false;
    onClick.Invoke();
    return true;
}

void Button::OnPointerClick(PointerEventData&) { Click(); }

}  // namespace engine
