/*
 * Builds one minable rock: a single collider for the whole boulder, two stages of visible pieces,
 * and the resource source that holds its hit, drop and respawn settings. Rocks share a group and
 * one hit sound.
 */
#include "content/worlds/elements/RockBuilder.h"

#include "content/ProjectLayers.h"
#include "content/worlds/elements/SourceStageBuilder.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "game/drops/PlacementHelper.h"
#include "game/sources/ResourceSourceBehavior.h"
#include "game/workers/HelperTaskType.h"

namespace content {

namespace {

// A function-local static, so all rocks point at the same clip and it outlives each of them.
engine::AudioClip& HitClip() {
    static engine::AudioClip clip("Pick Axe Hit", 0.3f);
    return clip;
}

}  // namespace

engine::GameObject* RockBuilder::Build(WorldBuilder& world, engine::Vector3 position) {
    engine::GameObject& group = world.Group(kGroup);
    engine::GameObject* rock =
        engine::GameObject::Create("Rock " + std::to_string(group.transform()->childCount() + 1), group.transform());
    rock->transform()->setPosition(position);
    rock->setLayer(ProjectLayers::kHittable);
    auto* boulder = rock->AddComponent<engine::BoxCollider>();
    boulder->setSize({1.2f, 1.0f, 1.2f});
    boulder->setCenter({0.0f, 0.5f, 0.0f});

    // The pieces fill the collider's height of 1.0: the top spans 0.5 to 1.0 and the base 0 to
    // 0.5. The base is two halves, each 0.6 wide and centred at -0.3 and 0.3, which together match
    // the collider's width of 1.2.
    SourceStageBuilder::AddStage(*rock, "Top", 1, {{{0.0f, 0.75f, 0.0f}, {0.9f, 0.5f, 0.9f}}});
    SourceStageBuilder::AddStage(
        *rock, "Base", 2, {{{-0.3f, 0.25f, 0.0f}, {0.6f, 0.5f, 1.2f}}, {{0.3f, 0.25f, 0.0f}, {0.6f, 0.5f, 1.2f}}});

    // Each swing on a rock strikes that rock alone.
    auto* source = rock->AddComponent<Veltrane::ResourceSourceBehavior>();
    source->hitAudioClip = &HitClip();
    rock->AddComponent<Veltrane::PlacementHelper>();
    source->interactionAnimationType = Veltrane::InteractionAnimationType::Mining;
    source->hittableId = kHittableId;
    source->restrictMultipleHit = true;
    source->hitsToDestroy = kHitsToDestroy;
    source->respawnDuration = kRespawnSeconds;
    source->helperTaskType = static_cast<int>(Veltrane::HelperTaskType::GatherStone);
    source->drop = {{Veltrane::CurrencyType::Stone, kStone}};
    source->dropRate = 2;
    source->bounceOnHit = true;
    return rock;
}

}  // namespace content
