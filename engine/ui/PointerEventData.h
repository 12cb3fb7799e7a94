#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {

class GameObject;

// What the event system knows about one pointer (a finger or the mouse)
// while it routes an event.
struct PointerEventData {
    int pointerId = -1;
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    // The object the pointer is over (top-most raycast target), if any.
    Ref<GameObject> pointerCurrentRaycast;
    // The object that took the press (a press or click handler).
    Ref<GameObject> pointerPress;
    // The object that takes drag events.
    Ref<GameObject> pointerDrag;
    bool dragging = false;
    bool eligibleForClick = false;
    bool pressed = false;
};

}  // namespace engine
