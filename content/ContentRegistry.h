#pragma once

#include "content/boot/BootChoices.h"

namespace engine {
class Engine;
}

namespace content {

// Names the project's layers and registers every scene of the game with its
// build index. Build index 0 is the scene the program boots.
class ContentRegistry {
public:
    static void RegisterScenes(engine::Engine& engine, const BootChoices& choices = {});
};

}  // namespace content
