#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace Veltrane {

class WorldSpaceButton;

// Presses the buttons of world-space canvases that a pointer's screen ray
// hits: the enabled buttons register here, and the nearest hit is pressed.
class WorldSpaceRaycaster {
public:
    // How far from the camera a button can be pressed.
    static constexpr float kMaxDistance = 100.0f;

    WorldSpaceRaycaster() = delete;

    static void AddWorldSpaceButton(WorldSpaceButton* button);
    static void RemoveWorldSpaceButton(WorldSpaceButton* button);
    // True when a button was hit (and pressed). Nothing is hit without a
    // main camera.
    static bool Raycast(engine::Vector2 screenPosition);
    // Releases the button the last press hit.
    static void OnPointerUp();

    static void Reset();

private:
    static std::vector<engine::Ref<WorldSpaceButton>> buttons;
    static engine::Ref<WorldSpaceButton> pressedButton;
};

}  // namespace Veltrane
