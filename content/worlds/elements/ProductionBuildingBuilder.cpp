/*
 * Assembles storage, converter and generator buildings out of two objects: the site, which carries
 * the building component, and the opened look, which carries the zones, canvases and storages. In
 * each case the canvas is made first, then the storage that shows on it, then the zones, and last
 * the building component that ties them together. Goods come in through a taking zone and leave
 * through a giving zone; a generator has no taking zone, as it makes its own. Extras such as
 * piles, the capacity upgrade and the animations are added after the component they point to.
 */
#include "content/worlds/elements/ProductionBuildingBuilder.h"

#include "content/worlds/elements/UnlockChainBuilder.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/buildings/ResourcesCanvas.h"
#include "game/pages/WorldSpaceButton.h"
#include "game/production/ConverterResourceCanvas.h"
#include "game/production/FoodConverterAnimation.h"
#include "game/production/ResGeneratorSplitAnimation.h"
#include "game/storages/StorageResourcePileBehavior.h"
#include "game/upgrades/ButtonUpgradesTrigger.h"
#include "game/upgrades/SimpleIntUpgrade.h"
#include "game/zones/ResourceGivingPointBehavior.h"
#include "game/zones/ResourceTakingPointBehavior.h"

namespace content {

namespace {

using Veltrane::ResourceGivingPointBehavior;
using Veltrane::ResourceTakingPointBehavior;

// Makes a trigger box at a world position and puts the given zone component on the same object,
// after its collider. The box's size is shared with the unlock chains, so changing it there
// changes these zones as well.
template <class Zone>
Zone* MakeZone(engine::GameObject& parent, const char* name, engine::Vector3 position) {
    engine::GameObject* object = engine::GameObject::Create(name, parent.transform());
    object->transform()->setPosition(position);
    auto* trigger = object->AddComponent<engine::BoxCollider>();
    trigger->setIsTrigger(true);
    trigger->setSize(UnlockChainBuilder::kZoneSize);
    // Raised by half its height, so the box stands on the given point instead of being sunk
    // halfway into the ground: a box 2 high would be centred 1 above it.
    trigger->setCenter({0.0f, UnlockChainBuilder::kZoneSize.y * 0.5f, 0.0f});
    return object->AddComponent<Zone>();
}

// Where the player takes what a building holds. Workers only bring things
// in, and one walking through would be no taker, so the zone ignores them.
ResourceGivingPointBehavior* MakeGivingZone(engine::GameObject& parent, const char* name, engine::Vector3 position) {
    auto* zone = MakeZone<ResourceGivingPointBehavior>(parent, name, position);
    zone->carrierType = Veltrane::ResourceCarrierType::Player;
    return zone;
}

// A world canvas above the building.
template <class Canvas>
Canvas* MakeCanvas(engine::GameObject& parent, const char* name, float height) {
    engine::GameObject* object = engine::GameObject::Create(name, parent.transform());
    engine::RectTransform::Of(*object);
    // Local, unlike the zones' world positions: the canvas hangs at this height over the opened
    // look's own origin.
    object->transform()->setLocalPosition({0.0f, height, 0.0f});
    object->AddComponent<engine::Canvas>()->setRenderMode(engine::Canvas::RenderMode::WorldSpace);
    return object->AddComponent<Canvas>();
}

// Makes a storage that is not ready yet: the caller still has to set its taking or giving point.
// The canvas comes in as the common base type, so a storage canvas and a converter canvas both
// fit. No capacity is set here, because that number is kept on the building component.
template <class Storage>
Storage* MakeStorage(engine::GameObject& opened, const char* name, Veltrane::ResourceCanvas* canvas) {
    engine::GameObject* object = engine::GameObject::Create(name, opened.transform());
    auto* storage = object->AddComponent<Storage>();
    storage->resourceCanvas = canvas;
    return storage;
}

// Piles on the plot, one per kind the storage takes, side by side along x;
// each fills its 2 × 2 × 3 grid in proportion to the storage's capacity.
void AddPiles(engine::GameObject& site, engine::GameObject& opened, Veltrane::SimpleResourceStorageBehavior& storage,
              const std::vector<Veltrane::CurrencyType>& kinds) {
    constexpr float kPileSpacing = 1.5f;
    // Centres the row on the site. Three kinds give -1.5 * 2 / 2 = -1.5, so the piles stand at
    // -1.5, 0 and 1.5; two stand at -0.75 and 0.75; one stands at 0. With no kinds the loop does
    // not run and the value goes unused.
    const float first = -kPileSpacing * static_cast<float>(kinds.size() - 1) / 2.0f;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        engine::GameObject* object =
            engine::GameObject::Create(std::string(Veltrane::ToString(kinds[i])) + " Pile", opened.transform());
        // The offset is added to the world position without the site's rotation, so the row
        // follows the world's x axis even when the building is turned.
        object->transform()->setPosition(site.transform()->position() +
                                         engine::Vector3(first + kPileSpacing * static_cast<float>(i), 0.0f, 0.0f));
        auto* pile = object->AddComponent<Veltrane::StorageResourcePileBehavior>();
        pile->currencyToVisualise = kinds[i];
        pile->elementSize = {0.5f, 0.3f, 0.5f};
        pile->elementsOffset = {0.05f, 0.02f, 0.05f};
        pile->resourceScale = {0.5f, 0.5f, 0.5f};
        pile->rows = 2;
        pile->columns = 2;
        pile->layers = 3;
        // The pile keeps a pointer to the storage, so the storage has to exist before the piles
        // are added.
        pile->storageReference = &storage;
        pile->visualizationType = Veltrane::ResourcePileVisType::Relative;
    }
}

// An empty object used purely as a marker: the animations get its transform and read a place from
// it. The position is in the world.
engine::Transform* AddPoint(engine::GameObject& parent, const char* name, engine::Vector3 position) {
    engine::GameObject* object = engine::GameObject::Create(name, parent.transform());
    object->transform()->setPosition(position);
    return object->transform();
}

// A wheel on the building that turns while it works, and two pieces of its
// resource that split apart on their way across it.
void AddSplitAnimation(engine::GameObject& site, engine::GameObject& opened,
                       Veltrane::ResourceGeneratorBuildingBehavior& generator) {
    // The points below are world offsets from the site, not turned with it. The path runs 1.6
    // units along x, from -0.8 to 0.8 at height 1, with its control point midway at height 2,
    // which lifts it over the building.
    const engine::Vector3 at = site.transform()->position();
    auto* animation = opened.AddComponent<Veltrane::ResGeneratorSplitAnimation>();
    // The animation sits on the opened look while the generator sits on the site, so it is handed
    // the generator by pointer.
    animation->generatorRef = &generator;
    animation->rotationTransform = AddPoint(opened, "Wheel", at + engine::Vector3(0.0f, 1.5f, 0.0f));
    animation->rotationSpeed = 120.0f;
    animation->resStartPosition = AddPoint(opened, "Split Start", at + engine::Vector3(-0.8f, 1.0f, 0.0f));
    animation->resControlPosition = AddPoint(opened, "Split Control", at + engine::Vector3(0.0f, 2.0f, 0.0f));
    animation->resDisappearPosition = AddPoint(opened, "Split End", at + engine::Vector3(0.8f, 1.0f, 0.0f));
}

// A second stage of the storage's capacity for coins, offered by a button that
// pops up over the storage while the player is near (and by the gamepad
// prompt). The first stage keeps the capacity set for the building.
void AddCapacityUpgrade(engine::GameObject& site, engine::GameObject& opened,
                        Veltrane::ResourceStorageBuildingBehavior& building) {
    constexpr std::int32_t kPrice = 10;
    auto* upgrade = site.AddComponent<Veltrane::SimpleIntUpgrade>();
    upgrade->title = "Storage capacity";
    upgrade->descriptionFormat = "{0} -> {1}";
    // The capacity is copied here, so it must already be set on the building; a later change to it
    // would not reach these stages. A storage of 20 gets a first stage of 20 for nothing and a
    // second of 40 for 10 coins.
    upgrade->stages = {{{Veltrane::CurrencyType::Coins, 0}, building.capacity},
                       {{Veltrane::CurrencyType::Coins, kPrice}, building.capacity * 2}};
    building.buildingUpgrades.push_back({Veltrane::BuildingUpgradeType::StorageCapacity, upgrade});

    engine::GameObject* object = engine::GameObject::Create("Upgrades Button Trigger", opened.transform());
    // Kept inactive while its canvas, button and collider are made, and switched on in the last
    // line, so the trigger does not become active with its references still empty. New parts
    // belong between the two calls.
    object->SetActive(false);
    object->transform()->setLocalPosition({0.0f, 0.0f, 0.0f});
    engine::GameObject* canvasObject = engine::GameObject::Create("Upgrades Button Canvas", object->transform());
    engine::RectTransform::Of(*canvasObject);
    // Higher than the storage canvas at 2.5, so the button does not cover the resource counts.
    canvasObject->transform()->setLocalPosition({0.0f, 4.5f, 0.0f});
    auto* canvas = canvasObject->AddComponent<engine::Canvas>();
    canvas->setRenderMode(engine::Canvas::RenderMode::WorldSpace);
    engine::GameObject* buttonObject = engine::GameObject::Create("Upgrades Button", canvasObject->transform());
    auto* box = buttonObject->AddComponent<engine::BoxCollider>();
    box->setIsTrigger(true);  // pointer rays only: nothing walks into it
    auto* trigger = object->AddComponent<Veltrane::ButtonUpgradesTrigger>();
    trigger->canvasRef = canvas;
    trigger->worldSpaceButtonRef = buttonObject->AddComponent<Veltrane::WorldSpaceButton>();
    // The button is given the box made above, which is its target for pointer rays.
    trigger->worldSpaceButtonRef->boxCollider = box;
    building.upgradesTrigger = trigger;
    object->SetActive(true);
}

}  // namespace

// The order matters: the building's capacity is set before the upgrade is added, since the
// upgrade's stages are worked out from it, and the storage is made before the piles that point to
// it.
Veltrane::ResourceStorageBuildingBehavior* ProductionBuildingBuilder::Storage(engine::GameObject& site,
                                                                              engine::GameObject& opened,
                                                                              const StorageSettings& settings) {
    auto* canvas = MakeCanvas<Veltrane::ResourcesCanvas>(opened, "Storage Canvas", 2.5f);
    // The text is a child of the canvas, so it moves with it, and the canvas holds the pointer to
    // it.
    engine::GameObject* full = engine::GameObject::Create("Full", canvas->transform());
    canvas->fullText = full->AddComponent<engine::Text>();
    canvas->fullText->setText("FULL");
    auto* storage = MakeStorage<Veltrane::SimpleResourceStorageBehavior>(opened, "Storage", canvas);
    storage->resourceTakingPoint = MakeZone<ResourceTakingPointBehavior>(opened, "Taking Zone", settings.takingZone);
    storage->resourceGivingPoint = MakeGivingZone(opened, "Giving Zone", settings.givingZone);

    engine::GameObject* indicator = engine::GameObject::Create("Empty Storage Indicator", opened.transform());
    indicator->transform()->setLocalPosition({0.0f, 2.0f, 0.0f});

    auto* building = site.AddComponent<Veltrane::ResourceStorageBuildingBehavior>();
    building->storedResources = settings.kinds;
    building->capacity = settings.capacity;
    building->storage = storage;
    // The building gets both the object and the text on it. The indicator hangs at 2.0, just under
    // the storage canvas at 2.5.
    building->emptyStorageIndicator = indicator;
    building->emptyStorageIndicatorText = indicator->AddComponent<engine::Text>();
    building->fillUpOnGameStartap = settings.fillOnReturn;
    building->minAwayDurationInMinutes = settings.minAwayMinutes;
    AddPiles(site, opened, *storage, settings.kinds);
    AddCapacityUpgrade(site, opened, *building);
    return building;
}

// Uses two storages so that goods pass one way: the ingredients have a taking zone and no giving
// zone, the results a giving zone and no taking zone. Nothing can therefore be picked up from the
// ingredients or dropped into the results by way of these zones.
Veltrane::ResourceConverterBuildingBehavior* ProductionBuildingBuilder::Converter(engine::GameObject& site,
                                                                                  engine::GameObject& opened,
                                                                                  const ConverterSettings& settings) {
    auto* inCanvas = MakeCanvas<Veltrane::ConverterResourceCanvas>(opened, "Ingredients Canvas", 2.5f);
    // One unit above the ingredients canvas, so the two do not overlap.
    auto* outCanvas = MakeCanvas<Veltrane::ConverterResourceCanvas>(opened, "Results Canvas", 3.5f);
    auto* inStorage = MakeStorage<Veltrane::ComplexResourceStorageBehavior>(opened, "Ingredients", inCanvas);
    inStorage->resourceTakingPoint =
        MakeZone<ResourceTakingPointBehavior>(opened, "Ingredients Zone", settings.ingredientsZone);
    auto* outStorage = MakeStorage<Veltrane::SimpleResourceStorageBehavior>(opened, "Results", outCanvas);
    outStorage->resourceGivingPoint = MakeGivingZone(opened, "Results Zone", settings.resultsZone);

    auto* converter = site.AddComponent<Veltrane::ResourceConverterBuildingBehavior>();
    converter->recipe = settings.recipe;
    // Both limits go to the converter and not to the storages, as in the other buildings here.
    converter->inputStorageCapacity = settings.inputCapacity;
    converter->outputStorageCapacity = settings.outputCapacity;
    converter->conversionDuration = settings.duration;
    converter->inStorage = inStorage;
    converter->outStorage = outStorage;
    return converter;
}

// Builds a complete converter first and then adds the sample to the same site, so a change to
// Converter applies to food buildings too.
Veltrane::ResourceConverterBuildingBehavior* ProductionBuildingBuilder::FoodConverter(
    engine::GameObject& site, engine::GameObject& opened, const ConverterSettings& settings) {
    Veltrane::ResourceConverterBuildingBehavior* converter = Converter(site, opened, settings);
    auto* sample = site.AddComponent<Veltrane::FoodConverterAnimation>();
    // A world offset, not turned with the site: for a site at (10, 0, 5) the sample stands at (10,
    // 1.2, 6).
    sample->resultPreviewSpawnPosition =
        AddPoint(opened, "Result Preview", site.transform()->position() + engine::Vector3(0.0f, 1.2f, 1.0f));
    return converter;
}

Veltrane::ResourceGeneratorBuildingBehavior* ProductionBuildingBuilder::Generator(engine::GameObject& site,
                                                                                  engine::GameObject& opened,
                                                                                  const GeneratorSettings& settings) {
    auto* canvas = MakeCanvas<Veltrane::ResourcesCanvas>(opened, "Output Canvas", 2.5f);
    auto* storage = MakeStorage<Veltrane::SimpleResourceStorageBehavior>(opened, "Output", canvas);
    // The single zone of this building. The storage's taking point stays unset, so carriers have
    // no zone here to bring things to.
    storage->resourceGivingPoint = MakeGivingZone(opened, "Giving Zone", settings.givingZone);

    auto* generator = site.AddComponent<Veltrane::ResourceGeneratorBuildingBehavior>();
    generator->resourceType = settings.kind;
    generator->storageCapacity = settings.capacity;
    generator->generationDuration = settings.duration;
    generator->storage = storage;
    // Comes after the generator is made and filled in, because the animation stores a pointer to
    // it.
    AddSplitAnimation(site, opened, *generator);
    return generator;
}

}  // namespace content
