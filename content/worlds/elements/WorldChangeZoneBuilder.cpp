/*
 * Builds a trigger zone that carries the index of the world it leads to and, on request, a raft
 * set as the zone's special behaviour. Build returns both components, with the raft null when none
 * was asked for. Rafts share one static animator controller, while their scene objects are made
 * anew on each call.
 */
#include "content/worlds/elements/WorldChangeZoneBuilder.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleSystem.h"

namespace content {

namespace {

// The raft rests, then pushes off along its length.
engine::AnimatorController& RaftAnimator() {
    static engine::AnimationClip ride("Raft Move", WorldChangeZoneBuilder::kRaftRideSeconds, false);
    static engine::AnimatorController controller("Raft Animator");
    // Filled only while it has no layers, so a second raft finds it ready instead of adding the
    // layer and its states again.
    if (controller.layers.empty()) {
        const int base = controller.AddLayer("Base Layer");
        controller.AddState(base, "Idle", nullptr);
        // The name comes from the raft behaviour's own constant, so that the state and the code
        // that refers to it agree.
        controller.AddState(base, Veltrane::WorldChangeRaftBehavior::kMoveState, &ride);
    }
    return controller;
}

Veltrane::WorldChangeRaftBehavior* BuildRaft(engine::GameObject& zone) {
    engine::GameObject* raft = engine::GameObject::Create("Raft", zone.transform());
    // Local to the zone, whose trigger reaches 1 from its centre along z; an offset of 2 puts the
    // raft's origin 1 beyond that edge.
    raft->transform()->setLocalPosition({0.0f, 0.0f, 2.0f});
    raft->AddComponent<engine::Animator>()->setRuntimeAnimatorController(&RaftAnimator());
    auto* behavior = raft->AddComponent<Veltrane::WorldChangeRaftBehavior>();
    // A child of the raft, so whatever is attached to the seat moves with the raft during the
    // ride.
    engine::GameObject* seat = engine::GameObject::Create("Player Holder", raft->transform());
    seat->transform()->setLocalPosition({0.0f, 0.3f, 0.0f});
    behavior->playerHolderTransform = seat->transform();
    engine::GameObject* splash = engine::GameObject::Create("Splash", raft->transform());
    behavior->splashParticleSystem = splash->AddComponent<engine::ParticleSystem>();
    return behavior;
}

}  // namespace

WorldChangeZoneBuilder::Zone WorldChangeZoneBuilder::Build(WorldBuilder& world, const std::string& name,
                                                           engine::Vector3 position, int worldIndex, bool withRaft) {
    engine::GameObject* object = engine::GameObject::Create(name, world.Group(kGroup).transform());
    object->transform()->setPosition(position);
    auto* trigger = object->AddComponent<engine::BoxCollider>();
    trigger->setIsTrigger(true);
    trigger->setSize(kTriggerSize);
    trigger->setCenter({0.0f, kTriggerSize.y * 0.5f, 0.0f});
    Zone built;
    built.zone = object->AddComponent<Veltrane::WorldChangeZoneBehavior>();
    built.zone->worldIndex = worldIndex;
    if (withRaft) {
        built.raft = BuildRaft(*object);
        // Without a raft this field keeps its default.
        built.zone->changeSpecialBehavior = built.raft;
    }
    return built;
}

}  // namespace content
