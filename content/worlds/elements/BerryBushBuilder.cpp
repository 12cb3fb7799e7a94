/*
 * Assembles a berry bush as a numbered object with a sphere collider, one visible stage and a
 * resource source that holds the gathering rules. The source is what ties the shaking animation,
 * the helper task, the hits needed and the berry drop together.
 */
#include "content/worlds/elements/BerryBushBuilder.h"

#include <string>

#include "content/ProjectLayers.h"
#include "content/worlds/elements/SourceStageBuilder.h"
#include "engine/core/Transform.h"
#include "engine/physics/SphereCollider.h"
#include "game/sources/ResourceSourceBehavior.h"
#include "game/workers/HelperTaskType.h"

namespace content {

engine::GameObject* BerryBushBuilder::Build(WorldBuilder& world, engine::Vector3 position) {
    engine::GameObject& group = world.Group(kGroup);
    // The children are counted before the new bush joins them, so the first is number 1.
    engine::GameObject* bush = engine::GameObject::Create(
        "Berry Bush " + std::to_string(group.transform()->childCount() + 1), group.transform());
    bush->transform()->setPosition(position);
    bush->setLayer(ProjectLayers::kHittable);
    auto* leaves = bush->AddComponent<engine::SphereCollider>();
    leaves->setRadius(0.6f);
    // With a radius of 0.6 around height 0.5, the sphere reaches from -0.1 to 1.1 and leaves no
    // gap at the ground.
    leaves->setCenter({0.0f, 0.5f, 0.0f});

    SourceStageBuilder::AddStage(*bush, "Berries", 1, {{{0.0f, 0.6f, 0.0f}, {0.9f, 0.9f, 0.9f}}});

    auto* source = bush->AddComponent<Veltrane::ResourceSourceBehavior>();
    source->interactionAnimationType = Veltrane::InteractionAnimationType::Shaking;
    source->hittableId = kHittableId;
    source->restrictMultipleHit = true;
    source->hitsToDestroy = kHitsToDestroy;
    source->respawnDuration = kRespawnSeconds;
    source->helperTaskType = static_cast<int>(Veltrane::HelperTaskType::GatherBerry);
    source->drop = {{Veltrane::CurrencyType::Berries, kBerries}};
    return bush;
}

}  // namespace content
