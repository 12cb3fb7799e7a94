#pragma once

#include <cstdint>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/platform/Random.h"
#include "engine/render/ParticleSystem.h"

namespace Veltrane {

class PlayerBehavior;

// The player's model: its animator, the running dust and the water trail,
// the footsteps and the wake-up animation. The dust's emission curve, the
// sinking of the model while swimming and the hit flash are not built yet;
// the movement multiplier and the submersion value are kept as given.
class PlayerGraphics : public engine::Component {
public:
    static constexpr const char* kWakeUpTrigger = "Wake Up";
    static constexpr const char* kFallingParameter = "Falling";
    static constexpr const char* kMovementMultiplierParameter = "Movement Multiplier";
    static constexpr std::uint32_t kStepSoundsSeed = 7;

    // Set on the model.
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::ParticleSystem> dust;
    engine::Ref<engine::ParticleSystem> waterTrail;

    engine::Animator* Animator() const { return animator.get(); }

    // Takes the model into service for its player.
    void Inititalise(PlayerBehavior* player);
    PlayerBehavior* Player() const { return playerBehavior.get(); }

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
    void StartFalling();
    void StopFalling();
    void RunWakeUpAnimation();
    // The footstep of the run animation: louder the faster the player runs,
    // silent below the game's step threshold.
    void Step();
    // The volume of a footstep at that movement multiplier; negative for none.
    static float StepVolume(float movementMultiplier, float minSpeed, float lowVolume, float highVolume);

private:
    static void SetStatus(engine::ParticleSystem* system, bool on);
    // Which clip a footstep plays is a matter of sound alone: it draws from a
    // seeded sequence of its own, so footsteps never shift the gameplay draws
    // (where drops land, say).
    int DrawStepClip(int count);

    engine::Ref<PlayerBehavior> playerBehavior;
    float movementMultiplier = 0.0f;
    bool loggedFirstStep = false;
    bool stepSoundsSeeded = false;
    engine::Random::State stepSoundsState;
    float submersionTarget = 0.0f;
};

}  // namespace Veltrane
