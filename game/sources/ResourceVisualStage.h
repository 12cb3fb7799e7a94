#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/resources/ResourcesList.h"

namespace engine {
class BoxCollider;
class Renderer;
class Rigidbody;
class Transform;
}  // namespace engine

namespace Veltrane {

class ResourceHarvestStageData;
class TweenCase;

// One look of a resource source on its way to empty (the full crown, the
// trunk, the stump). It breaks when the source's health falls to its
// threshold: with stage data its renderers fly apart as physics pieces and
// shrink away, without it the stage just disappears. It comes back when the
// source regrows.
class ResourceVisualStage : public engine::Component {
public:
    // Extra time after the pieces have shrunk before the stage is put back
    // together out of sight.
    static constexpr float kResetMargin = 0.1f;
    static constexpr float kShowDuration = 0.3f;
    static constexpr float kOffsetRange = 0.1f;
    static constexpr float kDirectionPull = 0.2f;

    // Set on the component: orders the stages (the highest breaks last).
    int id = 0;
    // Optional: without it the stage has no flying pieces.
    std::shared_ptr<const ResourceHarvestStageData> data;

    float HealthThreshold() const { return healthThreshold; }
    bool IsShown() const { return isShown; }
    ResourcesList Drop;

    // Records the renderers as pieces; the stage is shown.
    void Init(float threshold);
    void Explode();
    // Back in sight, growing from nothing to its recorded scale; a reset
    // still pending from the last explosion is done at once first.
    void Show();
    // Stops the pieces' gravity and the running tweens (the world unloads).
    void Clear();
    // Out of sight with every piece back in place.
    void ResetStage();

    std::size_t ChunkCount() const { return chunks.size(); }
    bool IsResetPending() const { return resetCase != nullptr; }
    bool IsGravityRunning() const { return gravityRunning; }

protected:
    void OnWake() override;
    void OnPhysicsStep() override;
    void OnDestroy() override;

private:
    struct ResourceChunk {
        engine::Ref<engine::Renderer> renderer;
        engine::Ref<engine::BoxCollider> collider;
        engine::Ref<engine::Rigidbody> body;
        engine::Ref<engine::Transform> parent;
        engine::Vector3 localPosition;
        engine::Quaternion localRotation;
        engine::Vector3 localScale;
        bool usePhysics = false;
    };

    void AddChunk(engine::Renderer* renderer);
    void ActivateChunk(ResourceChunk& chunk, engine::Vector3 point);
    static void ResetChunk(ResourceChunk& chunk);
    void KillTweens();

    float healthThreshold = 0.0f;
    bool isShown = false;
    bool gravityRunning = false;
    engine::Vector3 defaultScale{1.0f, 1.0f, 1.0f};
    std::vector<ResourceChunk> chunks;
    std::shared_ptr<TweenCase> scaleCase;
    std::shared_ptr<TweenCase> resetCase;
    std::vector<std::shared_ptr<TweenCase>> chunkCases;
};

}  // namespace Veltrane
