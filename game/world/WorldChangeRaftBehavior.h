#pragma once

#include <memory>

#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/tween/TweenCase.h"
#include "game/world/WorldChangeSpecialBehavior.h"

namespace Veltrane {

// The raft that takes the player to the next world: the player sits on it,
// it pushes off with a splash, and the next world loads a moment later.
class WorldChangeRaftBehavior : public WorldChangeSpecialBehavior {
public:
    static constexpr float kScaleDuration = 0.3f;
    static constexpr const char* kSittingState = "Sitting";
    static constexpr const char* kMoveState = "Move";

    // Set on the component (scene data).
    engine::Ref<engine::Transform> playerHolderTransform;
    engine::Ref<engine::ParticleSystem> splashParticleSystem;
    float worldChangeEventDelay = 0.5f;

    engine::Animator* RaftAnimator() const { return raftAnimator.get(); }

    void OnGroundTileOpened(bool immediately) override;
    void OnWorldChanged(SimpleCallback worldChangeCallback) override;

protected:
    void OnWake() override;
    void OnDestroy() override;

private:
    void SeatPlayer();

    engine::Ref<engine::Animator> raftAnimator;
    std::shared_ptr<TweenCase> scaleCase;
};

}  // namespace Veltrane
