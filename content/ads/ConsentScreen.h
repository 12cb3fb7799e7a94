#pragma once

namespace engine {
class Scene;
}

namespace content {

// The consent screen of the first launch, over the start of the game: the
// consent panel (its box not ticked, or ticked) with the OK button, and the
// splash. Its object is kept until the scene its wait leads to is loaded, so
// the game starts underneath instead of waiting for the answer.
class ConsentScreen {
public:
    // Where the OK buttons sit, in screen pixels.
    static constexpr float kOkX = 540.0f;
    static constexpr float kOkY = 1560.0f;

    static void Build(engine::Scene& scene);
};

}  // namespace content
