#pragma once

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace Veltrane {
class EnvironmentController;
}

namespace content {

// The day and night of the game scene: the environment controller's
// settings, the sun with its cloud cookie, the day counter with its texts,
// stage objects and barriers, and the sky behind the in-game page.
class DayNightBuilder {
public:
    static constexpr int kFirstMilestoneDay = 3;
    static constexpr int kSecondMilestoneDay = 7;

    static void Configure(Veltrane::EnvironmentController& controller);
    static void Build(engine::Scene& scene, engine::GameObject& mainCanvas);
};

}  // namespace content
