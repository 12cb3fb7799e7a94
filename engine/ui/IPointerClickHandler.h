#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine {

// Implemented by components that want the event system's PointerClick event.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

}  // namespace engine
