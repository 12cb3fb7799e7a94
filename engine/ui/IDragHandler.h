#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine {

// Implemented by components that want the event system's Drag event.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine
