/*
 * Carries one enemy through its pooled life. Spawn revives it at a marker, hits come in through
 * GetHit and TakeDamage, and the blow that empties the health leads to Die, which stops the state
 * machine and schedules HideAfterDeath. Clip events arrive separately, through
 * ReceiveAnimationEvent and the handlers in animationCallbacks. The isDead flag guards against a
 * second death, and hideCase holds the pending hide, which Spawn and Unload cancel so that it
 * cannot hit a reused object.
 */
#include "game/enemies/BaseEnemyBehavior.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/render/Shader.h"
#include "game/core/audio/AudioController.h"
#include "game/core/currencies/CurrenciesController.h"
#include "game/core/pools/Pool.h"
#include "game/core/tween/MaterialTweenCases.h"
#include "game/core/tween/Tween.h"
#include "game/core/tween/TweenCase.h"
#include "game/core/utils/PieceBudget.h"
#include "game/drops/ResourceDropBehavior.h"
#include "game/player/DamageSource.h"
#include "game/player/PlayerBehavior.h"
#include "game/sources/IHitter.h"
#include "game/statemachine/IStateMachine.h"
#include "game/tools/Interaction.h"

namespace Veltrane {

namespace {

PlayerBehavior* LivePlayer() { return PlayerBehavior::playerBehavior.get(); }

// Clears the caller's own pointer too, so a repeated call does nothing.
void Kill(std::shared_ptr<TweenCase>& tweenCase) {
    if (tweenCase) tweenCase->Kill();
    tweenCase.reset();
}

}  // namespace

void BaseEnemyBehavior::OnWake() {
    dropList = drop;
    // This class registers no handlers, so a derived class that adds some must do it after calling
    // this method.
    animationCallbacks.clear();
    healthBehavior = GetComponent<HealthBehavior>();
    if (healthBehavior) healthBehavior->Initialise(health);
}

void BaseEnemyBehavior::OnDestroy() {
    Kill(hideCase);
    Kill(flashCase);
}

IStateMachine* BaseEnemyBehavior::StateMachine() const {
    // The night creature's adapter has no machine; the skeleton's sits on the
    // same object.
    for (engine::Component* component : gameObject()->GetComponents<engine::Component>())
        if (auto* machine = dynamic_cast<IStateMachine*>(component)) return machine;
    return nullptr;
}

void BaseEnemyBehavior::OnFrame() {
    engine::NavMeshAgent* navigation = agent.get();
    engine::Animator* anim = animator.get();
    if (navigation == nullptr || anim == nullptr) return;
    const float speed = navigation->speed;
    // Share of the agent's full speed: moving at 1.5 with a speed of 3 gives 0.5. A speed of 0
    // gives 0 instead of a division by zero.
    anim->SetFloat(kMovementMultiplierParameter, speed > 0.0f ? navigation->velocity().magnitude() / speed : 0.0f);
}

Veltrane::InteractionAnimationType BaseEnemyBehavior::InteractionAnimationType() const {
    return Veltrane::InteractionAnimationType::Chopping;
}

void BaseEnemyBehavior::ActivateInteractionAnimation(Interaction& interaction) {
    interaction.Activate(Veltrane::InteractionAnimationType::Chopping);
}

void BaseEnemyBehavior::Spawn(engine::Transform* at) {
    // A hide still pending from the previous life would deactivate the enemy soon after it rises.
    Kill(hideCase);
    spawnPoint = at;
    engine::Transform* own = transform();
    if (at != nullptr) {
        own->setPosition(at->position());
        own->setRotation(at->rotation());
    }
    own->setLocalScale(engine::Vector3::one());
    if (HealthBehavior* meter = healthBehavior.get()) {
        meter->Restore();
        meter->RedrawBar();
        meter->EnableBar();
    }
    // The agent keeps its own position on the mesh, so it has to be moved along with the
    // transform.
    if (engine::NavMeshAgent* navigation = agent.get(); navigation != nullptr && at != nullptr)
        navigation->Warp(at->position());
    isDead = false;
}

void BaseEnemyBehavior::GetHit(engine::Vector3 hitSourcePosition, bool /*drop*/, IHitter* hitter) {
    // Drops come from the death clip only, so the flag is not used.
    lastHitter = dynamic_cast<engine::Component*>(hitter);
    lastHitSourcePosition = hitSourcePosition;
    PlayerBehavior* player = LivePlayer();
    // The player's position is preferred as the origin of the blow, with the passed one as
    // fallback. SpawnDrop later throws the pieces using the passed one, kept in
    // lastHitSourcePosition.
    const engine::Vector3 from = player != nullptr ? PlayerBehavior::Position() : hitSourcePosition;
    TakeDamage(DamageSource(kPlayerHitDamage, player), from, true);
}

void BaseEnemyBehavior::TakeDamage(const DamageSource& source, engine::Vector3 /*hitPosition*/, bool shouldFlash) {
    // A body already falling takes no more blows: a second killing blow would
    // raise its death twice.
    if (isDead) return;
    HealthBehavior* meter = healthBehavior.get();
    if (meter == nullptr) return;
    meter->Subtract(source.Damage());
    if (meter->IsDepleted())
        Die();
    else if (shouldFlash)
        FlashOnHit();
    PlayHitFeedback();
}

// isDead goes up first, so IsActive already answers false when the player is notified. OnDeath is
// not raised here but after the hide, kHideDelay seconds later, which leaves time for the fall to
// be seen.
void BaseEnemyBehavior::Die() {
    isDead = true;
    if (IStateMachine* machine = StateMachine()) machine->StopMachine();
    if (PlayerBehavior* player = LivePlayer()) player->OnHittableOutsideRangeOrCompleted(this);
    if (engine::Animator* anim = animator.get()) anim->SetTrigger(kDieParameter);
    engine::Log::Info("[Enemy]: " + gameObject()->name() + " dies");
    // The delayed call may outlive the enemy, so it tests a Ref instead of capturing a bare this.
    engine::Ref<BaseEnemyBehavior> self(this);
    Kill(hideCase);
    hideCase = Tween::DelayedCall(kHideDelay, [self] {
        if (self) self->HideAfterDeath();
    });
}

void BaseEnemyBehavior::HideAfterDeath() {
    // This call comes from that very tween, so the pointer is dropped without a kill.
    hideCase.reset();
    gameObject()->SetActive(false);
    if (PlayerBehavior* player = LivePlayer()) player->OnHittableOutsideRangeOrCompleted(this);
    // Raised last, with the object already inactive. The spawn point starts its respawn pause
    // here, so a 10 s pause puts the next spawn at least 12 s after the killing blow.
    if (OnDeath.IsSet()) OnDeath.Invoke();
}

void BaseEnemyBehavior::PlayHitFeedback() {
    if (engine::ParticleSystem* particle = gotHitParticle.get()) particle->Play();
    if (engine::AudioClip* clip = hitSound.get()) AudioController::PlaySound(clip, kHitSoundVolume, 1.0f, 0.0f);
}

// Two tweens of half the duration each: 0.2 s gives 0.1 s up to the flash colour and 0.1 s down.
// The second ends at opaque black, not at the emission the material had before.
void BaseEnemyBehavior::FlashOnHit() {
    if (!flashOnHit) return;
    engine::Renderer* body = bodyRenderer.get();
    engine::Material* material = body != nullptr ? body->material() : nullptr;
    if (material == nullptr) return;
    const int property = engine::Shader::PropertyToID(kEmissionColorProperty);
    const float half = flashDuration * 0.5f;
    // A hit during a flash replaces it, so that two tweens do not drive the same property.
    Kill(flashCase);
    engine::Ref<BaseEnemyBehavior> self(this);
    flashCase = MaterialTweenCases::DOColor(material, property, flashEmissionColor, half);
    if (flashCase)
        flashCase->OnComplete([self, property, half] {
            if (!self) return;
            engine::Renderer* renderer = self->bodyRenderer.get();
            engine::Material* flashed = renderer != nullptr ? renderer->material() : nullptr;
            if (flashed == nullptr) return;
            self->flashCase =
                MaterialTweenCases::DOColor(flashed, property, engine::Color{0.0f, 0.0f, 0.0f, 1.0f}, half);
        });
}

void BaseEnemyBehavior::MoveToSpawn() {
    engine::NavMeshAgent* navigation = agent.get();
    engine::Transform* post = spawnPoint.get();
    if (navigation == nullptr || post == nullptr) return;
    navigation->SetDestination(post->position());
    // MoveToPlayer leaves this at 1, which would stop the enemy short of its post.
    navigation->stoppingDistance = 0.0f;
}

void BaseEnemyBehavior::MoveToPlayer() {
    engine::NavMeshAgent* navigation = agent.get();
    if (navigation == nullptr || LivePlayer() == nullptr) return;
    // This is the player's position at the time of the call, so a chase has to call the method
    // repeatedly.
    navigation->SetDestination(PlayerBehavior::Position());
    navigation->stoppingDistance = kPlayerStoppingDistance;
}

void BaseEnemyBehavior::Attack() {
    if (engine::Animator* anim = animator.get()) anim->SetTrigger(kAttackParameter);
}

void BaseEnemyBehavior::ReceiveAnimationEvent(EnemyAnimationEventType type) {
    auto found = animationCallbacks.find(type);
    // An event without a handler is ignored, and find adds no empty entry to the map.
    if (found == animationCallbacks.end() || !found->second.IsSet()) return;
    found->second.Invoke();
}

// Spawn does not start the machine, so the enemy stays passive until its spawn clip reports its
// end.
void BaseEnemyBehavior::OnSpawnAnimationEnded() {
    if (IStateMachine* machine = StateMachine()) machine->StartMachine();
}

void BaseEnemyBehavior::HitEnded() {
    if (OnHitEnded.IsSet()) OnHitEnded.Invoke();
}

void BaseEnemyBehavior::PlaySpawnParticle() {
    if (engine::ParticleSystem* particle = spawnParticle.get()) particle->Play();
}

void BaseEnemyBehavior::PlayDeathAnimation() {
    if (engine::ParticleSystem* particle = deathParticle.get()) particle->Play();
}

// Null when nobody has hit yet, when the hitter was not a component, or when that component has
// since gone.
IHitter* BaseEnemyBehavior::LastHitter() const { return dynamic_cast<IHitter*>(lastHitter.get()); }

std::vector<std::int32_t> BaseEnemyBehavior::SplitIntoPieces(std::int32_t amount, int rate) {
    return PieceBudget::Split(amount, rate);
}

void BaseEnemyBehavior::SpawnDrop() {
    if (!dropsResOnDeath) return;
    IHitter* hitter = LastHitter();
    const bool autoPick = hitter != nullptr && hitter->AutoPickResources();
    const engine::Vector3 position = transform()->position();
    for (const Resource& entry : dropList) {
        Currency* currency = CurrenciesController::GetCurrency(entry.currency);
        Pool* pool = currency != nullptr ? currency->Data().DropResPool() : nullptr;
        if (pool == nullptr) {
            engine::Log::Error("[Enemy]: " + gameObject()->name() + " has no drop pool for " +
                               ToString(entry.currency));
            continue;
        }
        for (std::int32_t piece : SplitIntoPieces(entry.amount, dropRate)) {
            engine::GameObject* object = pool->GetPooledObject();
            auto* dropped = object != nullptr ? object->GetComponent<ResourceDropBehavior>() : nullptr;
            // Without a usable object this piece is lost, and the loop goes on to the next.
            if (dropped == nullptr) continue;
            engine::Log::Info("[Enemy]: " + gameObject()->name() + " drops " + std::to_string(piece) + " " +
                              ToString(entry.currency));
            object->transform()->setPosition(position + engine::Vector3{0.0f, dropped->VerticalOffset(), 0.0f});
            dropped->Initialise(piece)
                ->SetDropAnimation(dropAnimation.get())
                ->SetDisableTime(kDropDisableTime)
                ->Throw(transform(), position, lastHitSourcePosition);
            if (autoPick) dropped->ActivateAutoPick(kAutoPickDelay, hitter);
        }
    }
}

void BaseEnemyBehavior::Unload() {
    // Cancelling the hide also means OnDeath is not raised for an enemy that was dying, so its
    // owner must let go by itself, as the spawn point does before calling this.
    Kill(hideCase);
    if (HealthBehavior* meter = healthBehavior.get())
        if (HealthbarBehaviour* bar = meter->healthbar.get()) bar->ForceDisable();
    if (IStateMachine* machine = StateMachine()) machine->StopMachine();
    gameObject()->SetActive(false);
}

}  // namespace Veltrane
