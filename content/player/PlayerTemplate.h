#pragma once

#include "engine/core/ObjectTemplate.h"

namespace content {

// The player character as the world spawns it: tag and layer "Player", a
// kinematic body, a capsule, a navigation agent and the player's own
// component, its health and swimming-energy meters with their bars, its
// torch, the model with its work animation, the reach for hittables and the
// reach for drops. Later modules add their children and components here.
class PlayerTemplate {
public:
    static constexpr const char* kName = "Player";
    static constexpr float kHeight = 1.8f;
    static constexpr float kRadius = 0.35f;
    // How far the player reaches to strike.
    static constexpr float kHittableReach = 1.5f;
    // How far from its feet it picks up the drops lying about.
    static constexpr float kPickUpReach = 1.0f;
    static constexpr float kPickUpReachHeight = 0.5f;
    // One swing of the work animation and when in it the strike lands.
    static constexpr const char* kInteractionClipName = "Interaction";
    static constexpr float kSwingSeconds = 0.8f;
    static constexpr float kStrikeSeconds = 0.4f;
    static constexpr float kRunCycleSeconds = 0.6f;
    static constexpr float kWakeUpSeconds = 2.5f;
    // The running dust at full speed, in particles per metre.
    static constexpr float kDustPerMetre = 4.0f;
    // How far the body sinks in deep water.
    static constexpr float kSwimDepth = -0.5f;
    // The meters' bars float over the head, in world units.
    static constexpr float kHealthBarHeight = 2.3f;
    static constexpr float kBarWidth = 1.0f;
    static constexpr float kBarThickness = 0.12f;
    // The torch: free lights before each needs an advertisement, and how far
    // its light reaches.
    static constexpr int kFreeTorchLights = 2;
    static constexpr float kTorchReach = 3.0f;

    static void Build(engine::GameObject& root);
    static engine::ObjectTemplate& Get();
};

}  // namespace content
