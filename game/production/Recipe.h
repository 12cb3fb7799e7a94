#pragma once

#include <vector>

#include "game/production/RecipeComponent.h"
#include "game/resources/ResourcesList.h"

namespace Veltrane {

// What one conversion takes and the one resource it makes.
struct Recipe {
    std::vector<RecipeComponent> components;
    CurrencyType resultResourceType = CurrencyType::Coins;

    int ComponentsAmount() const { return static_cast<int>(components.size()); }
    const RecipeComponent& GetComponent(int index) const { return components.at(static_cast<size_t>(index)); }
    CurrencyType ResultResourceType() const { return resultResourceType; }
    // One entry per component, in component order.
    operator ResourcesList() const {
        ResourcesList list;
        for (const RecipeComponent& component : components) list.push_back(component);
        return list;
    }
};

}  // namespace Veltrane
