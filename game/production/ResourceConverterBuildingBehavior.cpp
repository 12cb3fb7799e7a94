/*
 * Turns ingredients from one storage into a single result in another, either over time in a
 * routine or, with a duration of zero or less, at once in OnFrame. Upgrades supply the capacities,
 * duration and recipe; Init then sets up both storages, their canvases, the conversion and the
 * workers' delivery task. Both ways of converting go through CanConvert before taking anything.
 * Later upgrades come back through the three upgrade callbacks, which update the same fields.
 */
#include "game/production/ResourceConverterBuildingBehavior.h"

#include <stdexcept>

#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "engine/platform/Log.h"
#include "game/workers/ConverterStoringTask.h"
#include "game/workers/TaskHandler.h"
#include "game/world/BaseWorldBehavior.h"
#include "game/zones/ResourceTakingPointBehavior.h"

namespace Veltrane {

void ResourceConverterBuildingBehavior::RegisterUpgrades() {
    // The callbacks hold this reference and test it, so an upgrade reported after the building is
    // gone does nothing.
    engine::Ref<ResourceConverterBuildingBehavior> self = this;
    for (const BuildingUpgradeContainer& container : buildingUpgrades) {
        switch (container.UpgradeType()) {
        case BuildingUpgradeType::StorageCapacity: {
            storageCapacityUpgrade = TakeUpgrade<ConverterCapacityUpgrade>(container, [self] {
                if (self) self->OnCapacityUpgraded();
            });
            // The current stage is applied right away, since the callback only serves later
            // changes. The same holds for the duration and the recipe.
            const CapacityData& value = storageCapacityUpgrade->CurrentStage().Value();
            inputStorageCapacity = value.inputStorageCapacity;
            outputStorageCapacity = value.outputStorageCapacity;
            break;
        }
        case BuildingUpgradeType::ConversionDuration:
            conversionDurationUpgrade = TakeUpgrade<SimpleFloatUpgrade>(container, [self] {
                if (self) self->OnDurationUpgraded();
            });
            conversionDuration = conversionDurationUpgrade->CurrentStage().Value();
            break;
        case BuildingUpgradeType::Recipe:
            RegisterRecipeUpgrade(TakeUpgrade<ConverterRecipeUpgrade>(container, [self] {
                if (self) self->OnRecipeUpgraded();
            }));
            break;
        }
    }
}

void ResourceConverterBuildingBehavior::RegisterRecipeUpgrade(ConverterRecipeUpgrade* upgrade) {
    recipeUpgrade = upgrade;
    if (upgrade != nullptr) recipe = upgrade->CurrentStage().Value();
}

ResourcesList ResourceConverterBuildingBehavior::IngredientsCapacity() const {
    ResourcesList capacity;
    for (const RecipeComponent& component : recipe.components)
        capacity.push_back(Resource(component.resourceType, inputStorageCapacity * component.amount));
    return capacity;
}

// A storage may have no canvas, which gives null, but a canvas of another type is a setup error
// and throws.
ConverterResourceCanvas* ResourceConverterBuildingBehavior::ConverterCanvasOf(
    const ResourceStorageBehavior& storage) const {
    ResourceCanvas* canvas = storage.resourceCanvas.get();
    if (canvas == nullptr) return nullptr;
    auto* converterCanvas = dynamic_cast<ConverterResourceCanvas*>(canvas);
    if (converterCanvas == nullptr)
        throw std::runtime_error("InvalidCastException: a storage of " + ID() + " has a canvas of another kind");
    return converterCanvas;
}

void ResourceConverterBuildingBehavior::Init() {
    BuildingBehavior::Init();
    // Returning here leaves initialised unset, so on a converter that never had both storages
    // neither the routine nor OnFrame converts.
    if (!inStorage || !outStorage) {
        engine::Log::Error("[Converter]: " + ID() + " has no storages");
        return;
    }
    // Sizes come from the recipe and capacity fields, so the upgrades' values must be in them by
    // this point.
    InitStorages();
    inStorageResourceCanvas = ConverterCanvasOf(*inStorage);
    outStorageResourceCanvas = ConverterCanvasOf(*outStorage);
    // Both canvases come and go with the player's distance to the converter,
    // not to where each one floats.
    const engine::Vector3 origin = transform()->position();
    if (inStorageResourceCanvas) inStorageResourceCanvas->distanceToggleOriginPosition = origin;
    if (outStorageResourceCanvas) outStorageResourceCanvas->distanceToggleOriginPosition = origin;
    // Needs the two canvas references set just above; without them it would write no text.
    UpdatePanelTexts();
    // Must be set before the next call, which refuses to start a routine on an uninitialised
    // converter.
    initialised = true;
    StartConversionIfTimed();
    OfferStoringTask();
}

// Workers bring what they carry of the ingredients; Init runs each time the
// ground opens, and the one task is switched on and registered again.
void ResourceConverterBuildingBehavior::OfferStoringTask() {
    if (!storingTask) storingTask = std::make_shared<ConverterStoringTask>(this);
    storingTask->Activate();
    BaseWorldBehavior* world = LinkedWorldBehavior();
    // The linked world comes first, then one found among the parents. With neither, the task is
    // active but not registered.
    if (world == nullptr) world = GetComponentInParent<BaseWorldBehavior>(true);
    if (world != nullptr) storingTask->Register(world->TaskHandler());
}

bool ResourceConverterBuildingBehavior::IsStorageObjectActive() const { return gameObject()->activeInHierarchy(); }

// A missing storage counts as full, so the answer is that there is no room for a delivery.
bool ResourceConverterBuildingBehavior::IsStorageFull() const { return !inStorage || inStorage->IsFull(); }

const std::vector<CurrencyType>& ResourceConverterBuildingBehavior::StoredResources() const {
    // The method returns a reference, so the empty answer needs an object that outlives the call.
    static const std::vector<CurrencyType> kNone;
    return inStorage ? inStorage->RequiredResources() : kNone;
}

engine::Transform* ResourceConverterBuildingBehavior::TakingPointTransform() const {
    ComplexResourceStorageBehavior* ingredients = inStorage.get();
    ResourceTakingPointBehavior* zone = ingredients != nullptr ? ingredients->resourceTakingPoint.get() : nullptr;
    return zone != nullptr ? zone->transform() : nullptr;
}

void ResourceConverterBuildingBehavior::OnDestroy() {
    BuildingBehavior::OnDestroy();
    // Gives up this building's share only; anyone else holding the shared pointer keeps the task
    // alive.
    storingTask.reset();
}

void ResourceConverterBuildingBehavior::InitStorages() {
    // The ingredients get a limit for each kind, the results one kind with one limit. The
    // differing suffixes keep the two storages of a building apart.
    inStorage->Init(ID() + "_IngridientsStorage", IngredientsCapacity());
    outStorage->Init(ID() + "_ResultStorage", {recipe.resultResourceType}, outputStorageCapacity);
}

void ResourceConverterBuildingBehavior::UpdatePanelTexts() {
    if (inStorageResourceCanvas) {
        for (const RecipeComponent& component : recipe.components) {
            // A canvas without a panel of the kind shows nothing for it.
            if (ConverterResourceUI* panel = inStorageResourceCanvas->PanelOf(component.resourceType)) {
                panel->SetFillState(0.0f);
                panel->SetRecipeText("x" + std::to_string(component.amount));
            }
        }
    }
    if (ConverterResourceUI* panel = ResultPanel()) {
        panel->SetFillState(0.0f);
        panel->SetRecipeText("x1");
    }
}

ConverterResourceUI* ResourceConverterBuildingBehavior::ResultPanel() const {
    if (!outStorageResourceCanvas) return nullptr;
    const auto panels = outStorageResourceCanvas->ResourceUIList();
    // The result storage is set up with a single kind, so the first panel is taken as the
    // result's.
    return panels.empty() ? nullptr : panels.front();
}

void ResourceConverterBuildingBehavior::SetResultFill(float fill) const {
    if (ConverterResourceUI* panel = ResultPanel()) panel->SetFillState(fill);
}

void ResourceConverterBuildingBehavior::StartConversionIfTimed() {
    // Init can run again and a duration upgrade also comes here; the running check prevents a
    // second routine from converting alongside the first.
    if (!initialised || conversionDuration <= 0.0f || conversionRoutine.IsRunning()) return;
    conversionRoutine = StartRoutine(ConversionRoutine());
}

bool ResourceConverterBuildingBehavior::CanConvert() const {
    // Having some ingredients is not enough: the whole recipe must be in stock and the result
    // storage must have room.
    return inStorage && outStorage && !outStorage->IsFull() && !inStorage->IsEmpty() &&
        inStorage->HasResources(static_cast<ResourcesList>(recipe));
}

void ResourceConverterBuildingBehavior::AddResult() {
    // Uses the result storage unchecked, so the caller tests it first.
    outStorage->AddResources({Resource(recipe.resultResourceType, 1)});
    engine::Log::Info("[Converter]: " + ID() + " made 1 " + ToString(recipe.resultResourceType) + " (" +
                      std::to_string(outStorage->GetResourceCount(recipe.resultResourceType)) + " ready)");
}

engine::Routine ResourceConverterBuildingBehavior::ConversionRoutine() {
    while (true) {
        if (!CanConvert()) {
            SetResultFill(0.0f);
            co_await engine::Wait::Seconds(kIdleCheckInterval);
            continue;
        }
        SetResultFill(0.0f);
        // Ingredients are paid at the start, so they are already gone from the storage while the
        // bar fills.
        inStorage->RemoveResource(static_cast<ResourcesList>(recipe));
        float elapsed = 0.0f;
        // Waiting first keeps the frame that took the ingredients out of the elapsed time.
        co_await engine::Wait::NextFrame();
        while (true) {
            elapsed += engine::Time::deltaTime();
            // The duration is read anew each frame, so an upgrade also affects a conversion under
            // way: at 3 seconds elapsed, a cut from 5 to 2 ends it on the next frame.
            SetResultFill(elapsed / conversionDuration);
            // The time must be passed, not just reached: with a duration of 1 and frames of 0.25,
            // it ends at 1.25.
            if (elapsed > conversionDuration) break;
            co_await engine::Wait::NextFrame();
        }
        // The storage may have gone during the waits, so it is tested again.
        if (outStorage) AddResult();
    }
}

void ResourceConverterBuildingBehavior::OnFrame() {
    // A timed routine does the converting while it runs.
    if (!initialised || conversionDuration > 0.0f || conversionRoutine.IsRunning() || !CanConvert()) return;
    // Instant conversion makes at most one result per frame, so a large stock is used up over
    // several frames.
    inStorage->RemoveResource(static_cast<ResourcesList>(recipe));
    outStorage->AddResources({Resource(recipe.resultResourceType, 1)});
    engine::Log::Info("Add res " + ToString(recipe.resultResourceType));
}

void ResourceConverterBuildingBehavior::OnCapacityUpgraded() {
    if (!storageCapacityUpgrade) return;
    const CapacityData& value = storageCapacityUpgrade->CurrentStage().Value();
    inputStorageCapacity = value.inputStorageCapacity;
    outputStorageCapacity = value.outputStorageCapacity;
    // Only the limits are passed on; the storages are not set up again as they are for a new
    // recipe.
    if (inStorage) inStorage->SetMaxCapacity(IngredientsCapacity());
    if (outStorage) outStorage->SetCapacity(outputStorageCapacity);
}

void ResourceConverterBuildingBehavior::OnDurationUpgraded() {
    if (!conversionDurationUpgrade) return;
    conversionDuration = conversionDurationUpgrade->CurrentStage().Value();
    // A converter that converted instantly starts its timed routine now.
    StartConversionIfTimed();
}

void ResourceConverterBuildingBehavior::OnRecipeUpgraded() {
    if (!recipeUpgrade) return;
    // Stored even when a storage is missing, so a later Init sets up with the new recipe.
    recipe = recipeUpgrade->CurrentStage().Value();
    if (!inStorage || !outStorage) return;
    // Both storages are emptied before being set up for the new kinds, so unused ingredients and
    // uncollected results are lost on a recipe upgrade.
    inStorage->Clear();
    outStorage->Clear();
    InitStorages();
    // Rewrites the "xN" amounts for the new recipe and sets the bars back to zero.
    UpdatePanelTexts();
}

}  // namespace Veltrane
