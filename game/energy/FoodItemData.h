#pragma once

#include "game/core/currencies/CurrencyType.h"

namespace Veltrane {

// A kind of food and the energy one portion of it gives back.
struct FoodItemData {
    CurrencyType type = CurrencyType::Berries;
    int energyPointsRestoring = 0;
};

}  // namespace Veltrane
