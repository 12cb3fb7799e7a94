#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IDeselectHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/ISelectHandler.h"

namespace engine {

// Base of the controls the player works: it can be switched off, takes the
// event system's selection when pressed, and answers to the canvas groups
// above it.
class Selectable : public Component, public IPointerDownHandler, public ISelectHandler, public IDeselectHandler {
public:
    bool interactable() const { return interactable_; }
    void setInteractable(bool value) { interactable_ = value; }
    // Its own switch and every canvas group above it.
    bool IsInteractable() const;

    Graphic* targetGraphic() const { return targetGraphic_.get(); }
    void setTargetGraphic(Graphic* graphic) { targetGraphic_ = graphic; }

    // Makes this the event system's selected object.
    void Select();
    bool isSelected() const { return selected_; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnSelect(PointerEventData& eventData) override;
    void OnDeselect(PointerEventData& eventData) override;

private:
    bool interactable_ = true;
    bool selected_ = false;
    Ref<Graphic> targetGraphic_;
};

}  // namespace engine
