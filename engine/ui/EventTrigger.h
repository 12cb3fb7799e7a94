#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace engine {

// Listeners per pointer event, set up on an object that has no control of
// its own (a picture that reacts to a tap).
class EventTrigger : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler {
public:
    enum class EventTriggerType { PointerDown = 2, PointerUp = 3, PointerClick = 4 };

    // The entry for a type, made on first use.
    Event<PointerEventData&>& Entry(EventTriggerType type);
    bool HasEntry(EventTriggerType type) const;

    void OnPointerDown(PointerEventData& eventData) override { Raise(EventTriggerType::PointerDown, eventData); }
    void OnPointerUp(PointerEventData& eventData) override { Raise(EventTriggerType::PointerUp, eventData); }
    void OnPointerClick(PointerEventData& eventData) override { Raise(EventTriggerType::PointerClick, eventData); }

private:
    struct Slot {
        EventTriggerType type;
        Event<PointerEventData&> callback;
    };
    void Raise(EventTriggerType type, PointerEventData& eventData);

    std::vector<std::unique_ptr<Slot>> entries_;
};

}  // namespace engine
