#pragma once

#include <vector>

#include "content/worlds/WorldBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/math/Vector3.h"

namespace Veltrane {
class EnemiesDatabase;
}

namespace content {

// The skeleton guard: its template (a capsule on the hittable layer, an
// agent, health 3, 7 Stone in pieces of 3, and rise, attack and death clips
// whose events drive it) and the spawn points it guards.
class SkeletonBuilder {
public:
    static constexpr const char* kGroup = "Enemies";
    static constexpr float kHealth = 3.0f;
    static constexpr int kDropStone = 7;
    static constexpr int kDropRate = 3;
    static constexpr float kSpeed = 3.0f;
    static constexpr float kRadius = 0.4f;
    static constexpr float kHeight = 1.8f;
    static constexpr float kRiseSeconds = 1.0f;
    static constexpr float kSwingSeconds = 1.0f;
    static constexpr float kSwingHitAt = 0.5f;
    static constexpr float kSwingEndedAt = 0.9f;
    static constexpr float kDeathSeconds = 1.5f;
    static constexpr float kDeathDropAt = 0.6f;

    static engine::ObjectTemplate& Template();
    // Lists the skeleton in the database (once).
    static void Register(Veltrane::EnemiesDatabase& database);
    static engine::GameObject* BuildSpawnPoint(WorldBuilder& world, const std::string& name, engine::Vector3 position,
                                               bool isActiveOnStart = true);
};

}  // namespace content
