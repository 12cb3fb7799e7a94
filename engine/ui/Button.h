#pragma once

#include "engine/core/Event.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A control that raises `onClick` when clicked while active and interactable.
class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> onClick;

    // The click a pointer would make: ignored while inactive or not interactable.
    // Returns whether the listeners ran.
    bool Click();

    void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace engine
