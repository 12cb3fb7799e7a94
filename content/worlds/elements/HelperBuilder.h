#pragma once

#include <string>

#include "content/worlds/WorldBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"
#include "game/workers/HelperTaskType.h"

namespace content {

// A worker as a world holds it: its body with a navigation agent and a
// collider on the "Helper" layer, its model with the work animation, its
// state machine and its emote bubble, resting at its own rest spot.
struct HelperSettings {
    std::string id;
    engine::Vector3 restPoint;
    Veltrane::HelperTaskType tasks = Veltrane::HelperTaskType::None;
    int capacity = 5;
    // 0: tasks anywhere; else only tasks this near the rest spot.
    float tasksDistance = 0.0f;
};

class HelperBuilder {
public:
    static constexpr const char* kGroup = "Helpers";
    static constexpr float kSpeed = 3.0f;
    static constexpr float kSwingSeconds = 0.8f;
    static constexpr float kStrikeSeconds = 0.4f;

    static engine::GameObject* Build(WorldBuilder& world, const HelperSettings& settings);
    // Under any parent: a world's group, or one made in play.
    static engine::GameObject* Build(engine::Transform* group, const HelperSettings& settings);
};

}  // namespace content
