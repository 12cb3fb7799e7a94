#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine {

// Implemented by components that want the event system's PointerUp event.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

}  // namespace engine
