#pragma once

#include "engine/math/Vector2.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended };

// One finger on the screen as a frame sees it; positions in screen pixels.
struct Touch {
    int touchId = 0;
    Vector2 position;
    Vector2 startPosition;
    Vector2 delta;  // since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
