#pragma once

#include "engine/math/Vector2.h"

namespace engine {
class Scene;
}

namespace content {

// The game scene: the scripts holder with the game controller and the
// game's controllers, the main canvas with its pages, the main camera. The
// worlds load into it additively.
class GameScene {
public:
    static constexpr const char* kName = "Game";
    static constexpr int kBuildIndex = 5;
    // Where the world-change pop-up's panel sits, from the screen's centre
    // (its "continue" button is in the panel's middle).
    static constexpr engine::Vector2 kWorldChangePanelPosition{0.0f, 300.0f};
    // From the centre of the 1080 x 1920 screen: the upper right corner.
    static constexpr engine::Vector2 kTorchButtonPosition{380.0f, 700.0f};
    // Below the torch: the button that opens the upgrades page.
    static constexpr engine::Vector2 kUpgradesButtonPosition{380.0f, 450.0f};
    // The upgrades page's close button, in its panel's upper right corner.
    static constexpr engine::Vector2 kUpgradesCloseButtonPosition{380.0f, 620.0f};
    static void Build(engine::Scene& scene);
};

}  // namespace content
