#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"

namespace Veltrane {

// The player's model: its animator, the running dust and the water trail.
// Skins, the dust's emission curve, the sinking of the model while swimming,
// the hit flash and the footsteps join it later; for now the movement
// multiplier and the submersion value are kept as given.
class PlayerGraphics : public engine::Component {
public:
    // Set on the model.
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::ParticleSystem> dust;
    engine::Ref<engine::ParticleSystem> waterTrail;

    engine::Animator* Animator() const { return animator.get(); }

    void SetMovementMultiplier(float multiplier) { movementMultiplier = multiplier; }
    float MovementMultiplier() const { return movementMultiplier; }
    void SetSubmersionValue(float value) { submersionTarget = value; }
    float SubmersionTarget() const { return submersionTarget; }
    void SetDustParticleStatus(bool on);
    void SetWaterTrailStatus(bool on);
    // The dust stops emitting while the player falls down a ledge.
    void SetDustEmission(bool on);
    // The body flashes when the player is hit; the flash comes with the skins.
    void FlashOnHit() {}

private:
    static void SetStatus(engine::ParticleSystem* system, bool on);

    float movementMultiplier = 0.0f;
    float submersionTarget = 0.0f;
};

}  // namespace Veltrane
