/*
 * Drives the night creature from the game controller's flags and the distance to the player. A
 * delayed lookup by tag fills `player`; until it succeeds OnFrame does nothing. After that each
 * frame picks rest, refuge or hunt, and the chosen branch steers the agent and calls SetState,
 * which turns the state into animator flags. A strike has two halves: AttackPlayer asks for it,
 * and the delayed Attack deals it and starts the cooldown.
 */
#include "game/enemies/EnemyAI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMesh.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "game/controller/GameController.h"
#include "game/player/DamageSource.h"
#include "game/player/PlayerBehavior.h"

void EnemyAI::OnWake() {
    RegisterOperation(kPlayerSetOperation, [this] { PlayerSet(); });
    RegisterOperation(kAttackOperation, [this] { Attack(); });
}

void EnemyAI::OnFirstFrame() {
    agent = GetComponent<engine::NavMeshAgent>();
    anim = GetComponent<engine::Animator>();
    enemyAdapter = GetComponent<EnemyAdapter>();
    attackTimer = 0.0f;
    // Full, so that the first wander step picks a target at once.
    wanderTimer = wanderInterval;
    Invoke(kPlayerSetOperation, kPlayerSetDelay);
}

void EnemyAI::PlayerSet() {
    engine::GameObject* found = engine::GameObject::FindWithTag(kPlayerTag);
    if (!found) {
        engine::Log::Error(kNoPlayerError);
        return;
    }
    player = found->transform();
}

void EnemyAI::OnFrame() {
    if (!player) return;
    // Counted down before the mode is chosen, so the cooldown also runs while the creature rests
    // or wanders.
    attackTimer -= engine::Time::deltaTime();
    const Veltrane::GameController* game = Veltrane::GameController::instance.get();
    if (!game) return;
    if (!game->isNight) {
        EnterMode(Mode::Rest);
        SetState(State::Idle);
        if (agent) agent->ResetPath();
        return;
    }
    if (game->isInside && game->isFireActive) {
        EnterMode(Mode::Refuge);
        Wander();
    } else {
        EnterMode(Mode::Hunt);
        ChaseOrAttackPlayer();
    }
}

// Forgetting the mode makes the next active frame log it again, even when it is the same as
// before.
void EnemyAI::OnDisable() { mode = Mode::None; }

void EnemyAI::EnterMode(Mode next) {
    if (mode == next) return;
    mode = next;
    switch (next) {
    case Mode::Rest:
        engine::Log::Info("[EnemyAI]: the night creature rests");
        break;
    case Mode::Refuge:
        engine::Log::Info("[EnemyAI]: the night creature wanders; the player is safe at the burning camp fire");
        break;
    case Mode::Hunt:
        engine::Log::Info("[EnemyAI]: the night creature hunts the player");
        break;
    case Mode::None:
        break;
    }
}

void EnemyAI::Wander() {
    wanderTimer += engine::Time::deltaTime();
    if (wanderTimer >= wanderInterval) {
        // On a miss the creature keeps going where it was going.
        if (const std::optional<engine::Vector3> target =
                RandomNavSphere(transform()->position(), wanderRadius, engine::NavMesh::AllAreas);
            target && agent)
            agent->SetDestination(*target);
        // Restarted after a miss too, so a failed search is repeated only after another full
        // interval.
        wanderTimer = 0.0f;
    }
    const bool moving = agent && agent->remainingDistance() > agent->stoppingDistance;
    SetState(moving ? State::Wander : State::Idle);
}

std::optional<engine::Vector3> EnemyAI::RandomNavSphere(engine::Vector3 origin, float dist, int layermask) {
    // The search then reaches `dist` around this random point, so with 20 the result can lie up to
    // 40 from `origin`.
    const engine::Vector3 point = engine::Random::InsideUnitSphere() * dist + origin;
    engine::NavMeshHit hit;
    if (!engine::NavMesh::SamplePosition(point, hit, dist, layermask)) return std::nullopt;
    return hit.position;
}

void EnemyAI::ChaseOrAttackPlayer() {
    const float distance = engine::Vector3::Distance(transform()->position(), player->position());
    if (distance <= attackRange)
        AttackPlayer();
    else
        ChasePlayer();
}

void EnemyAI::ChasePlayer() {
    if (agent) agent->SetDestination(player->position());
    SetState(State::Wander);
}

void EnemyAI::AttackPlayer() {
    if (agent) agent->ResetPath();
    const engine::Vector3 target = player->position();
    // The creature's own height replaces the player's, so it turns on the spot without tilting
    // towards a player above or below it.
    transform()->LookAt(engine::Vector3{target.x, transform()->position().y, target.z});
    SetState(State::Attack);
    // The timer is set only when the strike is dealt, so during the delay it is still at or below
    // 0 and IsInvoking alone stops each frame from asking again. With the default cooldown,
    // strikes in a steady fight come about 1.5 + 0.3 = 1.8 s apart.
    if (attackTimer <= 0.0f && !IsInvoking(kAttackOperation)) Invoke(kAttackOperation, kAttackDelay);
}

void EnemyAI::Attack() {
    // The strike was asked for 0.3 s ago; the player may have gone with its
    // world since.
    Veltrane::PlayerBehavior* target = Veltrane::PlayerBehavior::GetBehavior();
    if (!target) return;
    if (!target->IsDead()) engine::Log::Info("[EnemyAI]: the night creature strikes the player");
    target->TakeDamage(Veltrane::DamageSource(static_cast<float>(attackDamage), enemyAdapter.get()),
                       transform()->position(), true);
    attackTimer = attackCooldown;
}

void EnemyAI::SetState(State newState) {
    // Keeps the animator from being written every frame. As the state starts at Idle, the first
    // write comes with the first change to another state.
    if (newState == currentState) return;
    currentState = newState;
    if (!anim) return;
    anim->SetBool(kIdleParameter, newState == State::Idle);
    anim->SetBool(kWalkParameter, newState == State::Wander);
    anim->SetBool(kAttackParameter, newState == State::Attack);
}
