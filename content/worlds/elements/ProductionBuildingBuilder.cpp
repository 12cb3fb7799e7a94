#include "content/worlds/elements/ProductionBuildingBuilder.h"

#include "content/worlds/elements/UnlockChainBuilder.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/buildings/ResourcesCanvas.h"
#include "game/production/ConverterResourceCanvas.h"
#include "game/zones/ResourceGivingPointBehavior.h"
#include "game/zones/ResourceTakingPointBehavior.h"

namespace content {

namespace {

using Veltrane::ResourceGivingPointBehavior;
using Veltrane::ResourceTakingPointBehavior;

template <class Zone>
Zone* MakeZone(engine::GameObject& parent, const char* name, engine::Vector3 position) {
    engine::GameObject* object = engine::GameObject::Create(name, parent.transform());
    object->transform()->setPosition(position);
    auto* trigger = object->AddComponent<engine::BoxCollider>();
    trigger->setIsTrigger(true);
    trigger->setSize(UnlockChainBuilder::kZoneSize);
    trigger->setCenter({0.0f, UnlockChainBuilder::kZoneSize.y * 0.5f, 0.0f});
    return object->AddComponent<Zone>();
}

// A world canvas above the building.
template <class Canvas>
Canvas* MakeCanvas(engine::GameObject& parent, const char* name, float height) {
    engine::GameObject* object = engine::GameObject::Create(name, parent.transform());
    engine::RectTransform::Of(*object);
    object->transform()->setLocalPosition({0.0f, height, 0.0f});
    object->AddComponent<engine::Canvas>()->setRenderMode(engine::Canvas::RenderMode::WorldSpace);
    return object->AddComponent<Canvas>();
}

template <class Storage>
Storage* MakeStorage(engine::GameObject& opened, const char* name, Veltrane::ResourceCanvas* canvas) {
    engine::GameObject* object = engine::GameObject::Create(name, opened.transform());
    auto* storage = object->AddComponent<Storage>();
    storage->resourceCanvas = canvas;
    return storage;
}

}  // namespace

Veltrane::ResourceStorageBuildingBehavior* ProductionBuildingBuilder::Storage(engine::GameObject& site,
                                                                              engine::GameObject& opened,
                                                                              const StorageSettings& settings) {
    auto* canvas = MakeCanvas<Veltrane::ResourcesCanvas>(opened, "Storage Canvas", 2.5f);
    engine::GameObject* full = engine::GameObject::Create("Full", canvas->transform());
    canvas->fullText = full->AddComponent<engine::Text>();
    canvas->fullText->setText("FULL");
    auto* storage = MakeStorage<Veltrane::SimpleResourceStorageBehavior>(opened, "Storage", canvas);
    storage->resourceTakingPoint = MakeZone<ResourceTakingPointBehavior>(opened, "Taking Zone", settings.takingZone);
    storage->resourceGivingPoint = MakeZone<ResourceGivingPointBehavior>(opened, "Giving Zone", settings.givingZone);

    engine::GameObject* indicator = engine::GameObject::Create("Empty Storage Indicator", opened.transform());
    indicator->transform()->setLocalPosition({0.0f, 2.0f, 0.0f});

    auto* building = site.AddComponent<Veltrane::ResourceStorageBuildingBehavior>();
    building->storedResources = settings.kinds;
    building->capacity = settings.capacity;
    building->storage = storage;
    building->emptyStorageIndicator = indicator;
    building->emptyStorageIndicatorText = indicator->AddComponent<engine::Text>();
    building->fillUpOnGameStartap = settings.fillOnReturn;
    building->minAwayDurationInMinutes = settings.minAwayMinutes;
    return building;
}

Veltrane::ResourceConverterBuildingBehavior* ProductionBuildingBuilder::Converter(engine::GameObject& site,
                                                                                  engine::GameObject& opened,
                                                                                  const ConverterSettings& settings) {
    auto* inCanvas = MakeCanvas<Veltrane::ConverterResourceCanvas>(opened, "Ingredients Canvas", 2.5f);
    auto* outCanvas = MakeCanvas<Veltrane::ConverterResourceCanvas>(opened, "Results Canvas", 3.5f);
    auto* inStorage = MakeStorage<Veltrane::ComplexResourceStorageBehavior>(opened, "Ingredients", inCanvas);
    inStorage->resourceTakingPoint =
        MakeZone<ResourceTakingPointBehavior>(opened, "Ingredients Zone", settings.ingredientsZone);
    auto* outStorage = MakeStorage<Veltrane::SimpleResourceStorageBehavior>(opened, "Results", outCanvas);
    outStorage->resourceGivingPoint =
        MakeZone<ResourceGivingPointBehavior>(opened, "Results Zone", settings.resultsZone);

    auto* converter = site.AddComponent<Veltrane::ResourceConverterBuildingBehavior>();
    converter->recipe = settings.recipe;
    converter->inputStorageCapacity = settings.inputCapacity;
    converter->outputStorageCapacity = settings.outputCapacity;
    converter->conversionDuration = settings.duration;
    converter->inStorage = inStorage;
    converter->outStorage = outStorage;
    return converter;
}

Veltrane::ResourceGeneratorBuildingBehavior* ProductionBuildingBuilder::Generator(engine::GameObject& site,
                                                                                  engine::GameObject& opened,
                                                                                  const GeneratorSettings& settings) {
    auto* canvas = MakeCanvas<Veltrane::ResourcesCanvas>(opened, "Output Canvas", 2.5f);
    auto* storage = MakeStorage<Veltrane::SimpleResourceStorageBehavior>(opened, "Output", canvas);
    storage->resourceGivingPoint = MakeZone<ResourceGivingPointBehavior>(opened, "Giving Zone", settings.givingZone);

    auto* generator = site.AddComponent<Veltrane::ResourceGeneratorBuildingBehavior>();
    generator->resourceType = settings.kind;
    generator->storageCapacity = settings.capacity;
    generator->generationDuration = settings.duration;
    generator->storage = storage;
    return generator;
}

}  // namespace content
