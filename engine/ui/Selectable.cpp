/*
 * Pressing an interactable control asks the event system to select it. The selected_ flag changes
 * in OnSelect and OnDeselect, not in Select() itself.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace engine {

bool Selectable::IsInteractable() const {
    // The object is checked for null before it is dereferenced for the group test.
    return interactable_ && gameObject() != nullptr && CanvasGroup::AllowsInteraction(*gameObject());
}

void Selectable::Select() {
    if (EventSystem* system = EventSystem::current()) system->SetSelectedGameObject(gameObject());
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (IsInteractable()) Select();
}

void Selectable::OnSelect(PointerEventData&) { selected_ = true; }
void Selectable::OnDeselect(PointerEventData&) { selected_ = false; }

}  // namespace engine
