#pragma once

#include <optional>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/enemies/EnemyAdapter.h"

// The night creature. By night it hunts the player over the whole mesh and
// strikes at close range, unless the player stands in the area of the burning
// camp fire: then it wanders at random around where it is. By day it stands
// still. The camp fire holds its object, which night switches on.
class EnemyAI : public engine::Component {
public:
    enum class State { Idle = 0, Wander = 1, Attack = 2 };

    static constexpr const char* kPlayerTag = "Player";
    static constexpr const char* kPlayerSetOperation = "PlayerSet";
    static constexpr const char* kAttackOperation = "Attack";
    // Both the player lookup and a strike come this long after they are asked for.
    static constexpr float kPlayerSetDelay = 0.3f;
    static constexpr float kAttackDelay = 0.3f;
    static constexpr const char* kIdleParameter = "Idle";
    static constexpr const char* kWalkParameter = "Walk";
    static constexpr const char* kAttackParameter = "Attack";
    static constexpr const char* kNoPlayerError = "[EnemyAI] No GameObject with tag 'Player' found!";

    // Set on the component (scene data), as is `attackCooldown`.
    float wanderRadius = 20.0f;
    float wanderInterval = 3.0f;
    float attackRange = 3.0f;
    int attackDamage = 10;

    engine::Ref<engine::Transform> player;
    engine::Ref<EnemyAdapter> enemyAdapter;
    engine::Ref<engine::NavMeshAgent> agent;
    engine::Ref<engine::Animator> anim;
    float wanderTimer = 0.0f;
    // From a strike to the moment the next one may be asked for.
    float attackCooldown = 1.5f;
    // Time left before the next strike may be asked for; may go below 0.
    float attackTimer = 0.0f;
    State currentState = State::Idle;

    void PlayerSet();
    void SetState(State newState);
    void ChaseOrAttackPlayer();
    void ChasePlayer();
    void AttackPlayer();
    void Wander();
    void Attack();

    // A point on the mesh near a random point within `dist` of `origin`; none
    // when the mesh has no point that close.
    static std::optional<engine::Vector3> RandomNavSphere(engine::Vector3 origin, float dist, int layermask);

protected:
    void OnWake() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    // What the creature is after, told in the log when it changes.
    enum class Mode { None, Rest, Refuge, Hunt };
    void EnterMode(Mode mode);

    Mode mode = Mode::None;
};
