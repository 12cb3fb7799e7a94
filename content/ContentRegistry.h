#pragma once

namespace engine {
class Engine;
}

namespace content {

// Names the project's layers and registers every scene of the game with its
// build index. Build index 0 is the scene the program boots.
class ContentRegistry {
public:
    static void RegisterScenes(engine::Engine& engine);
};

}  // namespace content
