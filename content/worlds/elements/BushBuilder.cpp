/*
 * Assembles a bush to be cut: a numbered object on the hittable layer with a sphere collider, one
 * stage of leaves and a resource source that sets the hits, the respawn time and the fiber drop.
 * The sound of a hit is a single clip shared by all bushes built here.
 */
#include "content/worlds/elements/BushBuilder.h"

#include "content/ProjectLayers.h"
#include "content/worlds/elements/SourceStageBuilder.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Transform.h"
#include "engine/physics/SphereCollider.h"
#include "game/drops/PlacementHelper.h"
#include "game/sources/ResourceSourceBehavior.h"

namespace content {

namespace {

// A function-local static is made on the first call and lives until the program ends, so the
// pointer each source keeps stays valid.
engine::AudioClip& HitClip() {
    static engine::AudioClip clip("Leaves Cut", 0.25f);
    return clip;
}

}  // namespace

engine::GameObject* BushBuilder::Build(WorldBuilder& world, engine::Vector3 position) {
    engine::GameObject& group = world.Group(kGroup);
    // The number is the group's child count plus one: with two bushes present, the next is "Bush
    // 3".
    engine::GameObject* bush =
        engine::GameObject::Create("Bush " + std::to_string(group.transform()->childCount() + 1), group.transform());
    bush->transform()->setPosition(position);
    bush->setLayer(ProjectLayers::kHittable);
    auto* leaves = bush->AddComponent<engine::SphereCollider>();
    leaves->setRadius(0.6f);
    leaves->setCenter({0.0f, 0.5f, 0.0f});

    SourceStageBuilder::AddStage(*bush, "Leaves", 1, {{{0.0f, 0.5f, 0.0f}, {1.0f, 0.8f, 1.0f}}});

    auto* source = bush->AddComponent<Veltrane::ResourceSourceBehavior>();
    source->hitAudioClip = &HitClip();
    bush->AddComponent<Veltrane::PlacementHelper>();
    source->interactionAnimationType = Veltrane::InteractionAnimationType::Cutting;
    source->hittableId = kHittableId;
    source->hitsToDestroy = kHitsToDestroy;
    source->respawnDuration = kRespawnSeconds;
    source->drop = {{Veltrane::CurrencyType::Fiber, kFiber}};
    return bush;
}

}  // namespace content
