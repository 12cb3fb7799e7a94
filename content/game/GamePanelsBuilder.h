#pragma once

#include "engine/math/Vector2.h"

namespace engine {
class Scene;
}

namespace content {

// The game scene's overlay panels on a canvas of their own, over the pages:
// the pause panel (opened from the menu button in the upper right corner,
// with resume and home), complete and failed (home and restart), revive,
// the loading panel that leads home, the asset-loading and transition covers
// and the axe zone's claim prompt.
class GamePanelsBuilder {
public:
    // On the 1080 x 1920 screen.
    static constexpr engine::Vector2 kMenuButton{800.0f, 1840.0f};
    static constexpr engine::Vector2 kResumeButton{540.0f, 1060.0f};
    static constexpr engine::Vector2 kHomeButton{540.0f, 860.0f};
    static constexpr engine::Vector2 kRestartButton{540.0f, 660.0f};
    static constexpr engine::Vector2 kReviveButton{540.0f, 960.0f};
    static void Build(engine::Scene& scene);
};

}  // namespace content
