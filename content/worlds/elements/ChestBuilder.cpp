/*
 * Builds treasure chests from one shared template, either placed directly in a world or handed to
 * a spawner that holds the same kind of settings. BuildChest gives the template its common parts:
 * collider, animated model, particles, drop point and a canvas with two buttons. Build then adds
 * what differs per chest, such as save id, drop and price. The clips and the animator controller
 * are function-local statics shared by the chests, and are filled once on first use.
 */
#include "content/worlds/elements/ChestBuilder.h"

#include "content/ProjectLayers.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationEvent.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/chests/AnimatorEventListener.h"
#include "game/chests/ChestUIBehavior.h"
#include "game/drops/PlacementHelper.h"

namespace content {

namespace {

using engine::Vector2;
using engine::Vector3;

constexpr Vector3 kBoxSize{1.0f, 0.8f, 0.7f};
// Inside the box, 0.2 below its top at 0.8, so the drop starts from within the chest.
constexpr Vector3 kSpawnPointOffset{0.0f, 0.6f, 0.0f};
constexpr Vector3 kSpawnZone{0.6f, 0.2f, 0.6f};
// Twice the box's height, which puts the canvas 0.8 above the lid.
constexpr Vector3 kCanvasOffset{0.0f, 1.6f, 0.0f};
constexpr Vector2 kButtonSize{200.0f, 80.0f};

// The clip takes its name from the chest's own state constant, the same one that names the state
// in the controller. The final argument keeps it from looping.
engine::AnimationClip& SpawnClip() {
    static engine::AnimationClip clip(Veltrane::ChestBehavior::kSpawnState, 0.4f, false);
    return clip;
}

// Opening takes 0.6 seconds, and an event on the way starts the particles. The event names a
// function and passes the operation as a string, both taken from constants of the receiving
// classes so that the two sides can't drift apart.
engine::AnimationClip& OpenClip() {
    static engine::AnimationClip clip(Veltrane::ChestBehavior::kOpenState, 0.6f, false);
    // The clip outlives the call, so the event is added only while there is none. Without this
    // test, each further call would add another and the particles would be triggered several
    // times.
    if (clip.events().empty()) {
        engine::AnimationEvent particle;
        particle.time = ChestBuilder::kOpenParticleSeconds;
        particle.functionName = Veltrane::AnimatorEventListener::kEventOperation;
        particle.stringParameter = Veltrane::ChestBehavior::kOpenParticleOperation;
        clip.AddEvent(particle);
    }
    return clip;
}

// One controller serves the chests, while each model has its own Animator to play it. The
// parameter list doubles as the mark that setup has been done: it is filled first, and later calls
// skip the whole block.
engine::AnimatorController& LidController() {
    static engine::AnimatorController controller("Chest");
    if (controller.parameters.empty()) {
        controller.AddParameter(Veltrane::ChestBehavior::kIsPlayerNearParameter,
                                engine::AnimatorController::ParameterType::Bool);
        const int base = controller.AddLayer("Base Layer");
        // The first state added has no clip, so a chest at rest plays nothing.
        controller.AddState(base, "Idle", nullptr);
        controller.AddState(base, Veltrane::ChestBehavior::kSpawnState, &SpawnClip());
        controller.AddState(base, Veltrane::ChestBehavior::kOpenState, &OpenClip());
    }
    return controller;
}

// Sizes the rect right after creating the object, so that callers can go on to add their UI
// components to a finished rect.
engine::GameObject* AddRect(engine::Transform& parent, const char* name, Vector2 size) {
    engine::GameObject* object = engine::GameObject::Create(name, &parent);
    engine::RectTransform::Of(*object)->setSizeDelta(size);
    return object;
}

// The image gives the button something to draw and to receive pointer hits with.
engine::Button* AddButton(engine::Transform& parent, const char* name) {
    engine::GameObject* object = AddRect(parent, name, kButtonSize);
    object->AddComponent<engine::Image>();
    return object->AddComponent<engine::Button>();
}

// The canvas and its controls are made from the outside in, each needing its parent's transform.
// The chest UI component gets the two buttons and the price text as links and is returned for the
// chest to keep.
Veltrane::ChestUIBehavior* BuildCanvas(engine::GameObject& root) {
    engine::GameObject* object = AddRect(*root.transform(), ChestBuilder::kCanvasName, {300.0f, 120.0f});
    object->transform()->setLocalPosition(kCanvasOffset);
    object->AddComponent<engine::Canvas>()->setRenderMode(engine::Canvas::RenderMode::WorldSpace);
    object->AddComponent<engine::CanvasGroup>();
    auto* ui = object->AddComponent<Veltrane::ChestUIBehavior>();
    ui->purchaseButton = AddButton(*object->transform(), "Purchase Button");
    // The price is a child of the purchase button and has its size, so it moves and hides along
    // with it.
    ui->priceText = AddRect(*ui->purchaseButton->transform(), "Price", kButtonSize)->AddComponent<engine::Text>();
    ui->adsButton = AddButton(*object->transform(), "Ad Button");
    return ui;
}

// Runs on a bare root object and adds what chests have in common. The parts are made before the
// chest component, which then receives links to them. Nothing here depends on a particular chest's
// settings.
void BuildChest(engine::GameObject& root) {
    root.setLayer(ProjectLayers::kHittable);
    auto* box = root.AddComponent<engine::BoxCollider>();
    box->setSize(kBoxSize);
    // Raised by half the height, 0.4, so that the box stands on the root's origin instead of being
    // sunk halfway into the ground.
    box->setCenter({0.0f, kBoxSize.y * 0.5f, 0.0f});

    engine::GameObject* model = engine::GameObject::Create(ChestBuilder::kModelName, root.transform());
    auto* animator = model->AddComponent<engine::Animator>();
    animator->setRuntimeAnimatorController(&LidController());
    // Sits on the same object as the Animator, because animation events are delivered to
    // components on that object.
    model->AddComponent<Veltrane::AnimatorEventListener>();

    engine::GameObject* spawnPoint = engine::GameObject::Create("Resources Spawn Point", root.transform());
    spawnPoint->transform()->setLocalPosition(kSpawnPointOffset);
    engine::GameObject* particle = engine::GameObject::Create("Open Particle", root.transform());
    auto* openParticle = particle->AddComponent<engine::ParticleSystem>();
    // Keeps the burst from playing as soon as the chest appears; it waits for the event in the
    // opening clip.
    openParticle->main.playOnAwake = false;

    auto* chest = root.AddComponent<Veltrane::ChestBehavior>();
    chest->animatorRef = animator;
    chest->openParticleSystem = openParticle;
    chest->resourcesSpawnPoint = spawnPoint->transform();
    chest->spawnZone = kSpawnZone;
    chest->chestUI = BuildCanvas(root);
}

}  // namespace

// Both placed chests and spawners use this one template. As a static it stays at the same address
// until the program ends, so a spawner can keep a pointer to it.
engine::ObjectTemplate& ChestBuilder::Template() {
    static engine::ObjectTemplate chest("Chest", BuildChest);
    return chest;
}

// Instantiates the template under the chest group, then applies the settings to that instance
// alone. The save id also becomes the object's name, so chests can be told apart in the scene; it
// should differ from chest to chest.
Veltrane::ChestBehavior* ChestBuilder::Build(WorldBuilder& world, engine::Vector3 position, const Settings& settings) {
    engine::GameObject& group = world.Group(kGroup);
    engine::GameObject* object = Template().Instantiate(group.transform());
    object->setName(settings.saveId);
    object->transform()->setPosition(position);
    // Found without a null test, since BuildChest puts this component on the root of each chest.
    auto* chest = object->GetComponent<Veltrane::ChestBehavior>();
    chest->isManuallyPlacedInWorld = true;
    chest->uniqueSaveID = settings.saveId;
    chest->SetDrop(settings.drop, settings.valueOfSingleDropItem);
    chest->SetUnlockType(settings.unlockType, settings.unlockPrice);
    object->AddComponent<Veltrane::PlacementHelper>();
    return chest;
}

// Places no chest itself: the spawner gets the template and the settings with which to make one
// later, along with the chance and the delays. It carries the chest's save id, while its object
// name has " Spawner" added, so "gold" gives an object called "gold Spawner".
Veltrane::ChestSpawner* ChestBuilder::BuildSpawner(WorldBuilder& world, engine::Vector3 position,
                                                   const SpawnerSettings& settings) {
    engine::GameObject& group = world.Group(kGroup);
    engine::GameObject* object = engine::GameObject::Create(settings.chest.saveId + " Spawner", group.transform());
    object->transform()->setPosition(position);
    auto* spawner = object->AddComponent<Veltrane::ChestSpawner>();
    spawner->uniqueSaveID = settings.chest.saveId;
    spawner->chestPrefab = &Template();
    spawner->spawnChance = settings.spawnChance;
    spawner->spawnDelay = settings.spawnDelay;
    spawner->respawnDelay = settings.respawnDelay;
    spawner->unlockType = settings.chest.unlockType;
    spawner->unlockPrice = settings.chest.unlockPrice;
    spawner->drop = settings.chest.drop;
    spawner->valueOfSingleDropItem = settings.chest.valueOfSingleDropItem;
    object->AddComponent<Veltrane::PlacementHelper>();
    return spawner;
}

}  // namespace content
