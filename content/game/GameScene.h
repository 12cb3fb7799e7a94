#pragma once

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
    static constexpr int kBuildIndex = 1;
    static void Build(engine::Scene& scene);
};

}  // namespace content
