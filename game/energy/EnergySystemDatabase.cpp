/*
 * Answers food queries from a hash map copied out of the asset's list, so Initialise has to run
 * before them, and again after the list changes, or they answer from old entries.
 */
#include "game/energy/EnergySystemDatabase.h"

#include <string>

#include "engine/platform/Log.h"

namespace Veltrane {

void EnergySystemDatabase::Initialise() {
    typeToDataDict.clear();
    for (const FoodItemData& item : foodItems) typeToDataDict[item.type] = item;
}

bool EnergySystemDatabase::IsFoodItem(CurrencyType type) const { return typeToDataDict.contains(type); }

FoodItemData EnergySystemDatabase::GetItemData(CurrencyType type) const {
    const auto found = typeToDataDict.find(type);
    if (found != typeToDataDict.end()) return found->second;
    engine::Log::Error("Type " + ToString(type) + " is not registered as an food item!");
    return FoodItemData{type, 0};
}

}  // namespace Veltrane
