#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine {

// Implemented by components that want the event system's EndDrag event.
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine
