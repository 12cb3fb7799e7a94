#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine {

// Implemented by components that want the event system's PointerDown event.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

}  // namespace engine
