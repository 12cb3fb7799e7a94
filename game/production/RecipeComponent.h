#pragma once

#include <cstdint>

#include "game/resources/Resource.h"

namespace Veltrane {

// One ingredient of a recipe: a kind and how many of it one conversion takes.
struct RecipeComponent {
    CurrencyType resourceType = CurrencyType::Coins;
    std::int32_t amount = 0;

    CurrencyType ResourceType() const { return resourceType; }
    std::int32_t Amount() const { return amount; }
    operator Resource() const { return Resource(resourceType, amount); }
};

}  // namespace Veltrane
