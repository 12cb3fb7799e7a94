#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "game/production/Recipe.h"
#include "game/production/ResourceConverterBuildingBehavior.h"
#include "game/production/ResourceGeneratorBuildingBehavior.h"
#include "game/storages/ResourceStorageBuildingBehavior.h"

namespace content {

// The buildings that hold and make resources, with their storages' zones and
// canvases. Zone positions are in the world; they stand under the building's
// open look, so they work once it opens.
class ProductionBuildingBuilder {
public:
    struct StorageSettings {
        std::vector<Veltrane::CurrencyType> kinds;
        // Has to be set by the caller. Left at 0, the upgrade is no help either, since it doubles
        // this number.
        int capacity = 0;
        engine::Vector3 takingZone;
        engine::Vector3 givingZone;
        bool fillOnReturn = true;
        // Passed on together with `fillOnReturn`; a value of 30 means half an hour.
        float minAwayMinutes = 30.0f;
    };
    struct ConverterSettings {
        Veltrane::Recipe recipe;
        // Ingredients and results are limited separately, each by its own storage.
        int inputCapacity = 10;
        int outputCapacity = 10;
        float duration = 10.0f;
        engine::Vector3 ingredientsZone;
        engine::Vector3 resultsZone;
    };
    struct GeneratorSettings {
        Veltrane::CurrencyType kind = Veltrane::CurrencyType::Wood;
        // Limits the one output storage, which is emptied through `givingZone`.
        int capacity = 20;
        float duration = 5.0f;
        engine::Vector3 givingZone;
    };

    static Veltrane::ResourceStorageBuildingBehavior* Storage(engine::GameObject& site, engine::GameObject& opened,
                                                              const StorageSettings& settings);
    static Veltrane::ResourceConverterBuildingBehavior* Converter(engine::GameObject& site, engine::GameObject& opened,
                                                                  const ConverterSettings& settings);
    // A converter whose product is food: a sample of it stands beside the
    // building while its results hold any.
    static Veltrane::ResourceConverterBuildingBehavior* FoodConverter(engine::GameObject& site,
                                                                      engine::GameObject& opened,
                                                                      const ConverterSettings& settings);
    static Veltrane::ResourceGeneratorBuildingBehavior* Generator(engine::GameObject& site, engine::GameObject& opened,
                                                                  const GeneratorSettings& settings);
};

}  // namespace content
