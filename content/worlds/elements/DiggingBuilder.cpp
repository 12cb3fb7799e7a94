/*
 * Makes digging mounds and the points they stand on. BuildSpot fills one mound with its collider,
 * dirt particle, sound and drops, and SpotTemplate wraps it as the one template used by both the
 * spawn settings and the fixed points. A free point gets a weight and no mound here, while a fixed
 * point is given its own mound at once. The settings are written to the world's root, apart from
 * the points.
 */
#include "content/worlds/elements/DiggingBuilder.h"

#include "content/ProjectLayers.h"
#include "content/worlds/elements/ChestBuilder.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Transform.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ParticleSystem.h"
#include "game/digging/DiggingSpotBehavior.h"
#include "game/drops/PlacementHelper.h"

namespace content {

namespace {

using Veltrane::CurrencyType;

// One clip for the mounds, built on the first call. The spots keep its address, which stays valid
// because the clip is static.
engine::AudioClip& DigClip() {
    static engine::AudioClip clip("Shovel Dig", 0.4f);
    return clip;
}

void BuildSpot(engine::GameObject& root) {
    root.setLayer(ProjectLayers::kHittable);
    auto* mound = root.AddComponent<engine::SphereCollider>();
    mound->setRadius(0.6f);
    // Raised 0.3 with a radius of 0.6, the sphere reaches from 0.3 below the root to 0.9 above it.
    mound->setCenter({0.0f, 0.3f, 0.0f});
    engine::GameObject* dirt = engine::GameObject::Create("Dirt Particle", root.transform());
    auto* particle = dirt->AddComponent<engine::ParticleSystem>();
    particle->main.playOnAwake = false;
    particle->main.loop = false;
    particle->main.duration = 0.5f;
    particle->main.startLifetime = 0.5f;

    auto* spot = root.AddComponent<Veltrane::DiggingSpotBehavior>();
    spot->hitParticle = particle;
    spot->hitAudioClip = &DigClip();
    spot->drop = {{CurrencyType::Stone, 3}, {CurrencyType::Fiber, 2}};
    spot->chestPrefab = &ChestBuilder::Template();
    spot->chestSpawnChance = DiggingBuilder::kChestChance;
    spot->chestDrop = {{CurrencyType::Wood, 4}, {CurrencyType::Berries, 2}};
    spot->valueOfSingleDropItemInChest = 2;
}

engine::GameObject* PointObject(WorldBuilder& world, engine::Vector3 position) {
    engine::GameObject& group = world.Group(DiggingBuilder::kGroup);
    // The count is read before the new child joins the group, so the first point is number 1. Free
    // and fixed points share the numbering.
    engine::GameObject* object = engine::GameObject::Create(
        "Digging Point " + std::to_string(group.transform()->childCount() + 1), group.transform());
    object->transform()->setPosition(position);
    return object;
}

}  // namespace

engine::ObjectTemplate& DiggingBuilder::SpotTemplate() {
    static engine::ObjectTemplate spot("Digging Spot", BuildSpot);
    return spot;
}

void DiggingBuilder::SetSpawnSettings(WorldBuilder& world) {
    Veltrane::DiggingSpawnSettings& settings = world.Root().diggingSpawnSettings;
    settings.spawnDelay = {40.0f, 60.0f};
    settings.startActivePoints = 2;
    settings.maxActivePoints = 3;
    // Assigning the list replaces what was there, so a second call still leaves one entry.
    settings.prefabs.items = {{1, &SpotTemplate()}};
}

Veltrane::DiggingSpawnPoint* DiggingBuilder::BuildPoint(WorldBuilder& world, engine::Vector3 position, int weight) {
    engine::GameObject* object = PointObject(world, position);
    auto* point = object->AddComponent<Veltrane::DiggingSpawnPoint>();
    point->spawnPriorityWeight = weight;
    object->AddComponent<Veltrane::PlacementHelper>();
    return point;
}

Veltrane::DiggingSpawnPoint* DiggingBuilder::BuildFixedPoint(WorldBuilder& world, engine::Vector3 position,
                                                             const std::string& saveId) {
    engine::GameObject* object = PointObject(world, position);
    auto* point = object->AddComponent<Veltrane::DiggingSpawnPoint>();
    point->isManuallyPlacedInWorld = true;
    point->uniqueSaveID = saveId;
    // The mound is a child of its point. The save id is both the point's key and the mound's name,
    // so two fixed points need different ids.
    engine::GameObject* spot = SpotTemplate().Instantiate(object->transform());
    spot->setName(saveId);
    spot->transform()->setPosition(position);
    point->manualDiggingPoint = spot->GetComponent<Veltrane::DiggingSpotBehavior>();
    object->AddComponent<Veltrane::PlacementHelper>();
    return point;
}

}  // namespace content
