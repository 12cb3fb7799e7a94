/*
 * Drives the look and sound of the player's model from calls made by its wearer and by animation
 * events. Inititalise comes first, since it stores the wearer and the dust's full emission rate
 * that later scaling relies on. Movement and water calls then set the dust rate and a submersion
 * target, which OnFrame eases the body towards. A hit runs a two-part colour tween held in one
 * shared handle, and Step turns the animator's speed parameter into a footstep's volume and clip.
 * Most calls do nothing when the part they need is absent.
 */
#include "game/player/PlayerGraphics.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "game/controller/GameController.h"
#include "game/controller/GameData.h"
#include "game/core/audio/AudioController.h"
#include "game/core/tween/MaterialTweenCases.h"
#include "game/core/tween/TweenCase.h"
#include "game/player/PlayerAnimationHandler.h"
#include "game/player/PlayerBehavior.h"

namespace Veltrane {

namespace {

// Used only while there is no GameData to supply a range.
const DuoFloat kDefaultStepsVolumeRange{0.4f, 0.7f};

}  // namespace

void PlayerGraphics::SetStatus(engine::ParticleSystem* system, bool on) {
    if (!system) return;
    if (on)
        system->Play();
    else
        system->Stop();
}

void PlayerGraphics::SetDustParticleStatus(bool on) { SetStatus(dust.get(), on); }

void PlayerGraphics::SetWaterTrailStatus(bool on) { SetStatus(waterTrail.get(), on); }

void PlayerGraphics::SetDustEmission(bool on) { SetStatus(dust.get(), on); }

// PrepareComponents runs before the animator is looked up. The event handler is searched for on
// the animator's own object.
void PlayerGraphics::Inititalise(PlayerBehavior* player) {
    playerBehavior = player;
    PrepareComponents();
    if (engine::Animator* model = Animator())
        playerAnimationHandler = model->gameObject()->GetComponent<PlayerAnimationHandler>();
    // The full rate must be read before SetMovementMultiplier first runs, because that call
    // overwrites the same field with a scaled value.
    if (engine::ParticleSystem* system = dust.get()) maxDustEmmision = system->emission.rateOverDistanceMultiplier;
}

// The curve's result is a share of the full rate: 0.5 from the curve halves the emission. Until
// Inititalise has read that rate it is 0, and so is the emission.
void PlayerGraphics::SetMovementMultiplier(float multiplier) {
    movementMultiplier = multiplier;
    if (engine::ParticleSystem* system = dust.get())
        system->emission.rateOverDistanceMultiplier = dustEmissionCurve.Evaluate(multiplier) * maxDustEmmision;
}

// Only moves the target; the body gets there over the following frames in OnFrame.
void PlayerGraphics::SetSubmersionValue(float value) { submersionTarget = nearShoreSubmersionCurve.Evaluate(value); }

void PlayerGraphics::OnFrame() {
    engine::Transform* body = transform();
    engine::Vector3 local = body->localPosition();
    // A frame of 0.016 s closes 16% of the gap. From 0.1 s upwards the clamp holds the step at the
    // whole gap, so a long frame cannot overshoot.
    const float t = std::clamp(kSubmersionSharpness * engine::Time::deltaTime(), 0.0f, 1.0f);
    local.y += (submersionTarget - local.y) * t;
    body->setLocalPosition(local);
}

void PlayerGraphics::OnDestroy() {
    if (flashCase) flashCase->Kill();
    flashCase.reset();
}

void PlayerGraphics::FlashOnHit() {
    if (!flashOnHit) return;
    engine::Renderer* body = bodyRenderer.get();
    engine::Material* material = body != nullptr ? body->material() : nullptr;
    if (material == nullptr) return;
    // A second hit during a flash replaces the running half, so two tweens never drive the
    // emission colour together.
    if (flashCase) flashCase->Kill();
    // The callback holds a Ref and tests it, as the model may be gone when the first half ends.
    engine::Ref<PlayerGraphics> self = this;
    flashCase = MaterialTweenCases::DOColor(material, engine::Shader::PropertyToID(kEmissionColorProperty),
                                            flashEmissionColor, flashDuration * 0.5f);
    if (flashCase)
        flashCase->OnComplete([self] {
            if (self) self->FlashBack();
        });
    if (!loggedFirstFlash) {
        loggedFirstFlash = true;
        engine::Log::Info("[PlayerGraphics]: the body flashes from a hit");
    }
}

// Second half of the flash, back to black. It reuses flashCase, so a new hit or OnDestroy can stop
// this half too.
void PlayerGraphics::FlashBack() {
    engine::Renderer* body = bodyRenderer.get();
    engine::Material* material = body != nullptr ? body->material() : nullptr;
    if (material == nullptr) return;
    flashCase = MaterialTweenCases::DOColor(material, engine::Shader::PropertyToID(kEmissionColorProperty),
                                            engine::Color::black(), flashDuration * 0.5f);
}

void PlayerGraphics::StartFalling() {
    if (engine::Animator* model = Animator()) model->SetBool(kFallingParameter, true);
}

void PlayerGraphics::StopFalling() {
    if (engine::Animator* model = Animator()) model->SetBool(kFallingParameter, false);
}

void PlayerGraphics::RunWakeUpAnimation() {
    engine::Animator* model = Animator();
    if (model == nullptr) return;
    model->SetTrigger(kWakeUpTrigger);
    engine::Log::Info("[PlayerGraphics]: the player wakes up");
}

const InteractionAnimationData& PlayerGraphics::GetInteractionData(InteractionAnimationType type) const {
    // The interaction belongs to the player, not to the model it wears.
    static const InteractionAnimationData kNoWearer;
    PlayerBehavior* wearer = playerBehavior.get();
    return wearer != nullptr ? wearer->Interaction().GetAnimationData(type) : kNoWearer;
}

// With a threshold of 0.2 and volumes 0.4 to 0.7, a multiplier of 0.6 lies halfway and gives 0.55.
// Exactly at the threshold the step sounds at the low volume.
float PlayerGraphics::StepVolume(float movementMultiplier, float minSpeed, float lowVolume, float highVolume) {
    if (movementMultiplier < minSpeed) return -1.0f;
    // A threshold of 1 leaves no range to spread the volume over.
    const float t =
        minSpeed == 1.0f ? 0.0f : std::clamp((movementMultiplier - minSpeed) / (1.0f - minSpeed), 0.0f, 1.0f);
    return lowVolume + (highVolume - lowVolume) * t;
}

int PlayerGraphics::DrawStepClip(int count) {
    // The generator's state is global, so it is set aside here and put back after the draw.
    const engine::Random::State gameplay = engine::Random::GetState();
    if (stepSoundsSeeded) {
        engine::Random::SetState(stepSoundsState);
    } else {
        engine::Random::InitState(kStepSoundsSeed);
        stepSoundsSeeded = true;
    }
    const int index = engine::Random::Range(0, count);
    // Must be saved before the gameplay state returns, or the next footstep would not continue its
    // own sequence.
    stepSoundsState = engine::Random::GetState();
    engine::Random::SetState(gameplay);
    return index;
}

void PlayerGraphics::Step() {
    const AudioClips* clips = AudioController::AudioClips();
    engine::Animator* model = Animator();
    // An empty clip list stops here, so DrawStepClip is always given a count of at least 1.
    if (clips == nullptr || clips->stepSounds.empty() || model == nullptr) return;
    const GameData* data = GameController::Data();
    const DuoFloat range = data != nullptr ? data->stepsVolumeRange : kDefaultStepsVolumeRange;
    const float minSpeed = data != nullptr ? data->minSpeedToTriggerSteps : GameData::kDefaultMinSpeedToTriggerSteps;
    const float volume =
        StepVolume(model->GetFloat(kMovementMultiplierParameter), minSpeed, range.Lerp(0.0f), range.Lerp(1.0f));
    // Leaving before the draw means silent steps do not advance the clip sequence.
    if (volume < 0.0f) return;
    const int index = DrawStepClip(static_cast<int>(clips->stepSounds.size()));
    AudioController::PlaySound(clips->stepSounds[static_cast<size_t>(index)].get(), volume, 1.0f);
    if (!loggedFirstStep) {
        loggedFirstStep = true;
        engine::Log::Info("[PlayerGraphics]: a footstep at volume " + std::to_string(volume));
    }
}

}  // namespace Veltrane
