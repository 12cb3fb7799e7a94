#pragma once

#include <cstdint>

#include <memory>

#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/platform/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "game/player/CharacterGraphics.h"
#include "game/tools/InteractionAnimationData.h"

namespace Veltrane {

class PlayerBehavior;
class PlayerAnimationHandler;
class TweenCase;

// The player's model: the running dust, which thickens with speed, the
// water trail, the sinking of the body while swimming, the flash of a hit,
// the footsteps and the wake-up animation.
class PlayerGraphics : public CharacterGraphics {
public:
    static constexpr const char* kWakeUpTrigger = "Wake Up";
    static constexpr const char* kFallingParameter = "Falling";
    static constexpr const char* kMovementMultiplierParameter = "Movement Multiplier";
    static constexpr std::uint32_t kStepSoundsSeed = 7;
    static constexpr const char* kEmissionColorProperty = "_EmissionColor";
    // How quickly the body follows its submersion target, per second.
    static constexpr float kSubmersionSharpness = 10.0f;

    // Set on the model.
    engine::Ref<engine::Renderer> bodyRenderer;
    engine::Ref<engine::ParticleSystem> dust;
    engine::AnimationCurve dustEmissionCurve;
    engine::Ref<engine::ParticleSystem> waterTrail;
    engine::AnimationCurve nearShoreSubmersionCurve;
    bool flashOnHit = false;
    engine::Color flashEmissionColor{0.5f, 0.5f, 0.5f, 0.5f};
    float flashDuration = 0.2f;

    engine::ParticleSystem* Dust() const { return dust.get(); }

    // Takes the model into service for its player.
    void Inititalise(PlayerBehavior* player);
    PlayerBehavior* Player() const { return playerBehavior.get(); }
    // The receiver of this model's animation events, found at set-up.
    PlayerAnimationHandler* AnimationHandler() const { return playerAnimationHandler.get(); }

    // Every frame, from the player's movement.
    void SetMovementMultiplier(float multiplier);
    float MovementMultiplier() const { return movementMultiplier; }
    float MaxDustEmission() const { return maxDustEmmision; }
    // From the water detector's swimming multiplier.
    void SetSubmersionValue(float value);
    float SubmersionTarget() const { return submersionTarget; }
    void SetDustParticleStatus(bool on);
    void SetWaterTrailStatus(bool on);
    // The dust stops emitting while the player falls down a ledge.
    void SetDustEmission(bool on);
    void FlashOnHit();
    void StartFalling();
    void StopFalling();
    void RunWakeUpAnimation();
    // How the wearer's interaction shows that kind of work (construction
    // points take their icon from it); the undefined data when the wearer
    // has none for the kind, or there is no wearer.
    const InteractionAnimationData& GetInteractionData(InteractionAnimationType type) const;
    // The footstep of the run animation: louder the faster the player runs,
    // silent below the game's step threshold.
    void Step();
    // The volume of a footstep at that movement multiplier; negative for none.
    static float StepVolume(float movementMultiplier, float minSpeed, float lowVolume, float highVolume);

protected:
    void OnFrame() override;
    void OnDestroy() override;

private:
    static void SetStatus(engine::ParticleSystem* system, bool on);
    // Which clip a footstep plays is a matter of sound alone: it draws from a
    // seeded sequence of its own, so footsteps never shift the gameplay draws
    // (where drops land, say).
    int DrawStepClip(int count);
    void FlashBack();

    engine::Ref<PlayerBehavior> playerBehavior;
    engine::Ref<PlayerAnimationHandler> playerAnimationHandler;
    float maxDustEmmision = 0.0f;
    float movementMultiplier = 0.0f;
    float submersionTarget = 0.0f;
    bool loggedFirstStep = false;
    bool stepSoundsSeeded = false;
    engine::Random::State stepSoundsState;
    bool loggedFirstFlash = false;
    std::shared_ptr<TweenCase> flashCase;
};

}  // namespace Veltrane
