#pragma once

namespace engine {
class GameObject;
}

namespace content {

// The message canvas the start-up module places: a small bubble in the top
// half of the screen, switched off until a message shows.
class FloatingMessageCanvas {
public:
    static void Build(engine::GameObject& root);
};

}  // namespace content
