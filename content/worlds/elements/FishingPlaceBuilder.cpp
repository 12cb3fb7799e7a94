/*
 * Assembles a fishing place from a trigger sphere, a float point, two particles and a behaviour
 * wired to them. The parts hang under the place's own object, so they move with it. The hit count
 * and respawn time come from the header's constants, while the lifetime range is set here.
 */
#include "content/worlds/elements/FishingPlaceBuilder.h"

#include <string>

#include "content/ProjectLayers.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Transform.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ParticleSystem.h"
#include "game/drops/PlacementHelper.h"

namespace content {

namespace {

engine::AudioClip& SplashClip() {
    static engine::AudioClip clip("Fish Splash", 0.5f);
    return clip;
}

// Left stopped on creation, so playing it is up to whoever holds the pointer; loop separates the
// lasting bubbles from the one-shot splash.
engine::ParticleSystem* Particle(engine::GameObject& parent, const char* name, bool loop) {
    engine::GameObject* object = engine::GameObject::Create(name, parent.transform());
    auto* particle = object->AddComponent<engine::ParticleSystem>();
    particle->main.playOnAwake = false;
    particle->main.loop = loop;
    return particle;
}

}  // namespace

Veltrane::FishingPlaceBehavior* FishingPlaceBuilder::Build(WorldBuilder& world, engine::Vector3 position) {
    engine::GameObject& group = world.Group(kGroup);
    engine::GameObject* object = engine::GameObject::Create(
        "Fishing Place " + std::to_string(group.transform()->childCount() + 1), group.transform());
    object->transform()->setPosition(position);
    object->setLayer(ProjectLayers::kHittable);
    auto* reach = object->AddComponent<engine::SphereCollider>();
    reach->setRadius(0.8f);
    // A trigger reports overlaps without blocking, so the sphere is no obstacle.
    reach->setIsTrigger(true);
    engine::GameObject* point = engine::GameObject::Create("Float Point", object->transform());
    // At the centre of the place; moving this point shifts where the float lands without moving
    // the sphere.
    point->transform()->setLocalPosition({0.0f, 0.0f, 0.0f});

    auto* place = object->AddComponent<Veltrane::FishingPlaceBehavior>();
    place->interactionAnimationType = Veltrane::InteractionAnimationType::Fishing;
    place->fishingPointTransform = point->transform();
    place->visualsParticleSystem = Particle(*object, "Bubbles", true);
    place->catchParticleSystem = Particle(*object, "Splash", false);
    place->hitAudioClip = &SplashClip();
    place->dropType = Veltrane::CurrencyType::Fish;
    place->hitsToDestroy = kHitsToDestroy;
    place->respawnDuration = kRespawnSeconds;
    place->lifetime = {90.0f, 120.0f};
    object->AddComponent<Veltrane::PlacementHelper>();
    return place;
}

}  // namespace content
