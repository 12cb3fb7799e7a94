#pragma once

#include "engine/core/ObjectTemplate.h"

namespace content {

// The player character as the world spawns it: tag and layer "Player", a
// kinematic body, a capsule, a navigation agent and the player's own
// component. Later modules add their children and components here.
class PlayerTemplate {
public:
    static constexpr const char* kName = "Player";
    static constexpr float kHeight = 1.8f;
    static constexpr float kRadius = 0.35f;

    static void Build(engine::GameObject& root);
    static engine::ObjectTemplate& Get();
};

}  // namespace content
