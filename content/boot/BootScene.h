#pragma once

#include "content/boot/BootChoices.h"

namespace engine {
class Scene;
}

namespace content {

// The scene the program starts in: the start-up object that brings the
// framework's services up for the whole process, and the consent screen,
// which leads on to the scene with build index 1 (the start-up screen).
class BootScene {
public:
    static constexpr const char* kName = "Boot";
    static void Build(engine::Scene& scene, const BootChoices& choices = {});
};

}  // namespace content
