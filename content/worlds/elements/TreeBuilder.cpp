/*
 * Builds a tree as one hittable capsule with three visual stages and a resource source that holds
 * the hits, the drop and the respawn time. The stage pieces have renderers only, so the capsule on
 * the tree itself is the collider that a hit meets, whichever stages are still standing.
 */
#include "content/worlds/elements/TreeBuilder.h"

#include "content/ProjectLayers.h"
#include "content/worlds/elements/SourceStageBuilder.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "game/drops/PlacementHelper.h"
#include "game/sources/ResourceSourceBehavior.h"
#include "game/workers/HelperTaskType.h"

namespace content {

namespace {

// One clip serves all trees. Being static, it outlives them, so each source can hold its address.
engine::AudioClip& HitClip() {
    static engine::AudioClip clip("Chop", 0.3f);
    return clip;
}

}  // namespace

engine::GameObject* TreeBuilder::Build(WorldBuilder& world, engine::Vector3 position) {
    engine::GameObject& group = world.Group(kGroup);
    // The count is read before the new tree joins the group, so the first is Tree 1. It counts
    // present children: if one of three is removed, the next is called Tree 3 again.
    engine::GameObject* tree =
        engine::GameObject::Create("Tree " + std::to_string(group.transform()->childCount() + 1), group.transform());
    tree->transform()->setPosition(position);
    tree->setLayer(ProjectLayers::kHittable);
    auto* trunk = tree->AddComponent<engine::CapsuleCollider>();
    trunk->setRadius(kTrunkRadius);
    trunk->setHeight(kTrunkHeight);
    trunk->setCenter({0.0f, kTrunkHeight * 0.5f, 0.0f});

    // The crown goes first, then the trunk; the stump breaks last.
    SourceStageBuilder::AddStage(*tree, "Crown", 1,
                                 {{{0.0f, 3.2f, 0.0f}, {1.6f, 1.2f, 1.6f}}, {{0.0f, 4.2f, 0.0f}, {1.0f, 0.9f, 1.0f}}});
    // The heights of the stages join up without a gap: the stump covers 0 to 0.5, the trunk pieces
    // 0.5 to 1.9 and 1.85 to 2.75, and the crown 2.6 to 4.65. Moving one piece means checking its
    // neighbours.
    SourceStageBuilder::AddStage(
        *tree, "Trunk", 2, {{{0.0f, 1.2f, 0.0f}, {0.5f, 1.4f, 0.5f}}, {{0.0f, 2.3f, 0.0f}, {0.45f, 0.9f, 0.45f}}});
    SourceStageBuilder::AddStage(*tree, "Stump", 3, {{{0.0f, 0.25f, 0.0f}, {0.6f, 0.5f, 0.6f}}});

    auto* source = tree->AddComponent<Veltrane::ResourceSourceBehavior>();
    source->hitAudioClip = &HitClip();
    tree->AddComponent<Veltrane::PlacementHelper>();
    source->interactionAnimationType = Veltrane::InteractionAnimationType::Chopping;
    source->hittableId = kHittableId;
    source->hitsToDestroy = kHitsToDestroy;
    source->respawnDuration = kRespawnSeconds;
    // The field is a plain int, so the enum value has to be cast.
    source->helperTaskType = static_cast<int>(Veltrane::HelperTaskType::GatherWood);
    source->drop = {{Veltrane::CurrencyType::Wood, kWood}};
    source->bounceOnHit = true;
    source->tiltOnHit = true;
    source->tiltMultiplier = 0.3f;
    return tree;
}

}  // namespace content
