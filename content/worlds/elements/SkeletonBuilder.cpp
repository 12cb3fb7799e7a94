/*
 * Supplies skeleton enemies in three parts: a template that builds one, a database entry that
 * links the enemy type to that template, and spawn points that name the type. BuildSkeleton wires
 * collider, agent, animator and behaviour together on the object it is given. The clips, the
 * animator controller and the template are static and shared by all skeletons.
 */
#include "content/worlds/elements/SkeletonBuilder.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "game/core/utils/PhysicsHelper.h"
#include "game/enemies/EnemiesDatabase.h"
#include "game/enemies/EnemyAnimationHandler.h"
#include "game/enemies/EnemySpawnPoint.h"
#include "game/enemies/SkeletonEnemyBehavior.h"
#include "game/enemies/SkeletonStateMachine.h"
#include "game/player/HealthBehavior.h"

namespace content {

namespace {

using Controller = engine::AnimatorController;

// One timed call in a clip: when it happens, and the name of the handler operation to run.
struct ClipEvent {
    float time;
    const char* operation;
};

// Fills a clip once. A clip that already has events is left alone, because adding them again would
// run each operation twice per playback.
void Clip(engine::AnimationClip& clip, std::initializer_list<ClipEvent> events) {
    if (!clip.events().empty()) return;
    for (const ClipEvent& entry : events) {
        engine::AnimationEvent event;
        event.time = entry.time;
        event.functionName = entry.operation;
        clip.AddEvent(event);
    }
}

// Rise, stand, swing, fall: the events name the operations of the
// animation handler.
engine::AnimatorController& SkeletonAnimator() {
    static engine::AnimationClip rise("Skeleton Rise", SkeletonBuilder::kRiseSeconds);
    static engine::AnimationClip idle("Skeleton Idle", 1.0f, true);
    static engine::AnimationClip swing("Skeleton Attack", SkeletonBuilder::kSwingSeconds);
    static engine::AnimationClip death("Skeleton Death", SkeletonBuilder::kDeathSeconds);
    static Controller controller("Skeleton Animator");
    // The parameters double as the sign that setup is done. Later calls return here, before states
    // and transitions could be added a second time.
    if (!controller.parameters.empty()) return controller;
    // "SpawnEnded" comes at 95% of the clip, just before the exit to Idle at its end, so it fires
    // while Rise is still playing.
    Clip(rise, {{0.1f, "PlaySpawnParticle"}, {SkeletonBuilder::kRiseSeconds * 0.95f, "SpawnEnded"}});
    Clip(swing, {{SkeletonBuilder::kSwingHitAt, "Hit"}, {SkeletonBuilder::kSwingEndedAt, "HitEnded"}});
    Clip(death, {{0.3f, "PlayDeathParticle"}, {SkeletonBuilder::kDeathDropAt, "DropResourcesOnDeath"}});
    controller.AddFloatParameter(Veltrane::BaseEnemyBehavior::kMovementMultiplierParameter, 0.0f);
    controller.AddParameter(Veltrane::BaseEnemyBehavior::kAttackParameter, Controller::ParameterType::Trigger);
    controller.AddParameter(Veltrane::BaseEnemyBehavior::kDieParameter, Controller::ParameterType::Trigger);
    const int base = controller.AddLayer("Base Layer");
    // No transition leads into Rise, so it plays only as the state the layer starts in.
    controller.AddState(base, "Rise", &rise);
    controller.AddState(base, "Idle", &idle);
    controller.AddState(base, "Attack", &swing);
    controller.AddState(base, "Die", &death);
    // No conditions: Rise and Attack both run to the end of their clip and then fall back to Idle.
    controller.AddTransition(base, "Rise", {"Idle", {}, true, 1.0f});
    controller.AddTransition(base, "Attack", {"Idle", {}, true, 1.0f});
    // Taken from any state, so a skeleton can die while rising or in the middle of a swing.
    // Nothing leads from Die back to Idle.
    controller.AddTransition(base, Controller::kAnyState,
                             {"Die", {{Veltrane::BaseEnemyBehavior::kDieParameter, Controller::ConditionMode::If}}});
    // Attack is entered from Idle alone, so a swing cannot cut the rise short.
    controller.AddTransition(
        base, "Idle", {"Attack", {{Veltrane::BaseEnemyBehavior::kAttackParameter, Controller::ConditionMode::If}}});
    return controller;
}

// The template's build function: it receives a bare object and adds everything a skeleton needs.
// The components come first, because the behaviour is then given pointers to them.
void BuildSkeleton(engine::GameObject& root) {
    root.setLayer(Veltrane::PhysicsHelper::LAYER_HITTABLE);
    auto* body = root.AddComponent<engine::CapsuleCollider>();
    body->setRadius(SkeletonBuilder::kRadius);
    body->setHeight(SkeletonBuilder::kHeight);
    body->setCenter({0.0f, SkeletonBuilder::kHeight * 0.5f, 0.0f});

    auto* agent = root.AddComponent<engine::NavMeshAgent>();
    agent->speed = SkeletonBuilder::kSpeed;
    agent->radius = SkeletonBuilder::kRadius;
    agent->height = SkeletonBuilder::kHeight;

    auto* animator = root.AddComponent<engine::Animator>();
    animator->setRuntimeAnimatorController(&SkeletonAnimator());
    root.AddComponent<Veltrane::HealthBehavior>();

    auto* skeleton = root.AddComponent<Veltrane::SkeletonEnemyBehavior>();
    skeleton->characterCollider = body;
    skeleton->animator = animator;
    skeleton->agent = agent;
    skeleton->health = SkeletonBuilder::kHealth;
    skeleton->dropsResOnDeath = true;
    skeleton->dropRate = SkeletonBuilder::kDropRate;
    skeleton->drop = {{Veltrane::CurrencyType::Stone, SkeletonBuilder::kDropStone}};
    root.AddComponent<Veltrane::SkeletonStateMachine>();
    // The clips' events name operations of this handler, so it must be on the same object as the
    // animator and know its skeleton.
    root.AddComponent<Veltrane::EnemyAnimationHandler>()->enemy = skeleton;
}

}  // namespace

// Static, so the address that Register stores in the database stays valid after the call.
engine::ObjectTemplate& SkeletonBuilder::Template() {
    static engine::ObjectTemplate skeleton{"Skeleton", &BuildSkeleton, false};
    return skeleton;
}

// Can be called repeatedly: if the database already has a skeleton entry, that entry is kept and
// nothing is added.
void SkeletonBuilder::Register(Veltrane::EnemiesDatabase& database) {
    for (const Veltrane::EnemyData& entry : database.enemies)
        if (entry.enemyType == Veltrane::EnemyType::Skeleton) return;
    database.enemies.push_back({Veltrane::EnemyType::Skeleton, &Template()});
}

// Creates only the point, not a skeleton. The point holds the enemy type, which the entry made by
// Register ties to the template.
engine::GameObject* SkeletonBuilder::BuildSpawnPoint(WorldBuilder& world, const std::string& name,
                                                     engine::Vector3 position, bool isActiveOnStart) {
    engine::GameObject* object = engine::GameObject::Create(name, world.Group(kGroup).transform());
    object->transform()->setPosition(position);
    auto* point = object->AddComponent<Veltrane::EnemySpawnPoint>();
    point->enemyType = Veltrane::EnemyType::Skeleton;
    point->isActiveOnStart = isActiveOnStart;
    return object;
}

}  // namespace content
