#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "game/tools/ToolBehavior.h"

namespace Veltrane {

// A hammer: every strike puffs its particles where the head meets the work.
// The particles leave the hand when the hammer comes out, so a puff stays
// where it was made while the hand swings on.
class HammerToolBehavior : public ToolBehavior {
public:
    // Set on the template.
    engine::Ref<engine::Transform> hitParticleSpawnPoint;
    engine::Ref<engine::ParticleSystem> hitParticleSystem;

    void OnToolEnabled() override;
    void OnHitPerformed() override;
    void OnToolDisabled() override;
};

}  // namespace Veltrane
