#pragma once

#include <unordered_map>
#include <vector>

#include "engine/core/Asset.h"
#include "game/core/currencies/CurrencyType.h"
#include "game/energy/FoodItemData.h"

namespace Veltrane {

// The numbers of the energy meter: its maximum, what work costs, how much
// slower the player is on an empty meter, and the kinds of food with what
// each gives back. Every value is set in the asset.
class EnergySystemDatabase : public engine::Asset {
public:
    using engine::Asset::Asset;

    float maxEnergyPoints = 0.0f;
    float energyCostForHarvesting = 0.0f;
    float energyCostForBuilding = 0.0f;
    float lowEnergySpeedMult = 1.0f;
    float lowEnergyHarvestSpeedMult = 1.0f;
    std::vector<FoodItemData> foodItems;

    // Builds the look-up by kind; a later entry of the same kind replaces an
    // earlier one.
    void Initialise();
    bool IsFoodItem(CurrencyType type) const;
    // The entry of the kind; a kind that is no food is logged and gets an
    // entry worth nothing.
    FoodItemData GetItemData(CurrencyType type) const;

private:
    std::unordered_map<CurrencyType, FoodItemData> typeToDataDict;
};

}  // namespace Veltrane
