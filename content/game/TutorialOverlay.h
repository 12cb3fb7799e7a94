#pragma once

#include "engine/math/Vector2.h"

namespace Veltrane {
class UIGame;
}

namespace content {

// The tutorial overlay over the in-game page (its own canvas on top of the
// page, the dimming image and the pointer hand) and the gamepad prompt.
// Positions are from the centre of the 1080 x 1920 screen.
class TutorialOverlay {
public:
    static constexpr int kOverlaySortingOrder = 50;
    // Low in the middle of the screen, above the joystick's reach.
    static constexpr engine::Vector2 kGamepadPromptPosition{0.0f, -420.0f};

    static void Add(Veltrane::UIGame& page);
};

}  // namespace content
