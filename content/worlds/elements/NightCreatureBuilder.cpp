/*
 * Puts together the night creature and the boulder beside its den, both under the same world
 * group. Build creates the creature inactive, adds collider, agent and animator, then gives the
 * adapter pointers to those three before adding the AI. The finished object is handed to the fire
 * and also returned.
 */
#include "content/worlds/elements/NightCreatureBuilder.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "game/enemies/AutoNavMeshObstacle.h"
#include "game/enemies/EnemyAI.h"
#include "game/enemies/EnemyAdapter.h"
#include "game/fire/Fireplace.h"

namespace content {

namespace {

// Its three moods as bools, and the pace every enemy's frame writes.
engine::AnimatorController& CreatureAnimator() {
    // One controller serves every creature. An empty parameter list marks the first call, so
    // building a second creature does not add the parameters and the state again.
    static engine::AnimatorController controller("Night Creature Animator");
    if (controller.parameters.empty()) {
        using Type = engine::AnimatorController::ParameterType;
        controller.AddParameter(EnemyAI::kIdleParameter, Type::Bool);
        controller.AddParameter(EnemyAI::kWalkParameter, Type::Bool);
        controller.AddParameter(EnemyAI::kAttackParameter, Type::Bool);
        controller.AddFloatParameter("Movement Multiplier", 0.0f);
        controller.AddState(controller.AddLayer("Base Layer"), "Idle", nullptr);
    }
    return controller;
}

// A boulder by the den that the mesh goes around, sized from its collider.
void BuildDenRock(WorldBuilder& world, engine::Vector3 position) {
    engine::GameObject* rock =
        engine::GameObject::Create("Den Rock", world.Group(NightCreatureBuilder::kGroup).transform());
    rock->transform()->setPosition(position);
    auto* box = rock->AddComponent<engine::BoxCollider>();
    box->setSize(NightCreatureBuilder::kDenRockSize);
    // Raised by half the height, 1.2 * 0.5 = 0.6, so the box rests on `position` instead of being
    // sunk halfway into the ground.
    box->setCenter({0.0f, NightCreatureBuilder::kDenRockSize.y * 0.5f, 0.0f});
    rock->AddComponent<engine::NavMeshObstacle>()->carving = true;
    rock->AddComponent<AutoNavMeshObstacle>();
}

}  // namespace

engine::GameObject* NightCreatureBuilder::Build(WorldBuilder& world, Fireplace& fire, engine::Vector3 den) {
    engine::GameObject* creature = engine::GameObject::Create("Night Creature", world.Group(kGroup).transform());
    creature->transform()->setPosition(den);
    // The torch's light reacts to this tag.
    creature->setTag(kTag);
    // Switched off before any component is added, so the whole build takes place on an inactive
    // object.
    creature->SetActive(false);

    auto* body = creature->AddComponent<engine::CapsuleCollider>();
    body->setRadius(kRadius);
    body->setHeight(kHeight);
    // Half of 1.4 is 0.7, which puts the capsule's foot at the object's origin, where the den
    // position is.
    body->setCenter({0.0f, kHeight * 0.5f, 0.0f});

    auto* agent = creature->AddComponent<engine::NavMeshAgent>();
    agent->speed = kSpeed;
    agent->acceleration = kAcceleration;
    agent->stoppingDistance = kStoppingDistance;
    // Same radius and height as the capsule, so navigation and physics agree on the creature's
    // size.
    agent->radius = kRadius;
    agent->height = kHeight;

    auto* animator = creature->AddComponent<engine::Animator>();
    animator->setRuntimeAnimatorController(&CreatureAnimator());

    auto* adapter = creature->AddComponent<EnemyAdapter>();
    adapter->characterCollider = body;
    adapter->animator = animator;
    adapter->agent = agent;
    creature->AddComponent<EnemyAI>();

    fire.NightCreature = creature;
    BuildDenRock(world, den + kDenRockOffset);
    return creature;
}

}  // namespace content
