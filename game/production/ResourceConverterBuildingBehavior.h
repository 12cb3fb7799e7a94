#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/RoutineHandle.h"
#include "game/buildings/BuildingBehavior.h"
#include "game/production/ConverterCapacityUpgrade.h"
#include "game/production/ConverterRecipeUpgrade.h"
#include "game/production/ConverterResourceCanvas.h"
#include "game/production/Recipe.h"
#include "game/storages/ComplexResourceStorageBehavior.h"
#include "game/storages/SimpleResourceStorageBehavior.h"
#include "game/upgrades/SimpleFloatUpgrade.h"
#include "game/workers/IResourceStorageTarget.h"

namespace Veltrane {

class ConverterStoringTask;

// A building that turns the ingredients of a recipe into one result at a
// time: ingredients are brought into its ingredient storage, one recipe's
// worth is consumed, and after the conversion time the result lands in its
// result storage, from where it is taken.
class ResourceConverterBuildingBehavior : public BuildingBehavior, public IResourceStorageTarget {
public:
    static constexpr float kIdleCheckInterval = 0.2f;

    // Set on the component; the upgrades overwrite them.
    Recipe recipe;
    int inputStorageCapacity = 10;
    int outputStorageCapacity = 10;
    float conversionDuration = 10.0f;

    engine::Ref<ComplexResourceStorageBehavior> inStorage;
    engine::Ref<SimpleResourceStorageBehavior> outStorage;
    // Read by the workers' converter storing task.
    bool isHelperTaskActive = true;

    ComplexResourceStorageBehavior* InStorage() const { return inStorage.get(); }
    SimpleResourceStorageBehavior* OutStorage() const { return outStorage.get(); }
    int InputStorageCapacity() const { return inputStorageCapacity; }
    int OutputStorageCapacity() const { return outputStorageCapacity; }
    // The workers' converter storing task, made by Init.
    ConverterStoringTask* StoringTask() const { return storingTask.get(); }
    bool IsConverting() const { return conversionRoutine.IsRunning(); }

    ConverterRecipeUpgrade* RecipeUpgrade() const { return recipeUpgrade.get(); }
    ConverterCapacityUpgrade* StorageCapacityUpgrade() const { return storageCapacityUpgrade.get(); }
    SimpleFloatUpgrade* ConversionDurationUpgrade() const { return conversionDurationUpgrade.get(); }

    void RegisterUpgrades() override;
    void Init() override;
    virtual void RegisterRecipeUpgrade(ConverterRecipeUpgrade* upgrade);

    // The ingredient capacities: for each component, its kind and the input
    // capacity times its amount.
    ResourcesList IngredientsCapacity() const;

    // IResourceStorageTarget: the ingredient storage, and the kinds it still
    // has room for.
    bool IsHelperTaskActive() const override { return isHelperTaskActive; }
    bool IsStorageObjectActive() const override;
    bool IsStorageFull() const override;
    const std::vector<CurrencyType>& StoredResources() const override;
    engine::Transform* TakingPointTransform() const override;

protected:
    void OnFrame() override;
    void OnDestroy() override;

private:
    // The storage's canvas, which must be a converter canvas; none when unset.
    ConverterResourceCanvas* ConverterCanvasOf(const ResourceStorageBehavior& storage) const;
    void InitStorages();
    void OfferStoringTask();
    void UpdatePanelTexts();
    void StartConversionIfTimed();
    bool CanConvert() const;
    ConverterResourceUI* ResultPanel() const;
    void SetResultFill(float fill) const;
    void AddResult();
    engine::Routine ConversionRoutine();

    void OnCapacityUpgraded();
    void OnDurationUpgraded();
    void OnRecipeUpgraded();

    engine::Ref<ConverterResourceCanvas> inStorageResourceCanvas;
    engine::Ref<ConverterResourceCanvas> outStorageResourceCanvas;
    engine::Ref<ConverterRecipeUpgrade> recipeUpgrade;
    engine::Ref<ConverterCapacityUpgrade> storageCapacityUpgrade;
    engine::Ref<SimpleFloatUpgrade> conversionDurationUpgrade;
    engine::RoutineHandle conversionRoutine;
    std::shared_ptr<ConverterStoringTask> storingTask;
    bool initialised = false;
};

}  // namespace Veltrane
