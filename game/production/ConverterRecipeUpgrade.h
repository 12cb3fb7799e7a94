#pragma once

#include "game/production/Recipe.h"
#include "game/upgrades/LocalUpgrade.h"

namespace Veltrane {

// A converter's upgrade of what it makes; described by the stage's result.
class ConverterRecipeUpgrade : public LocalUpgrade<Recipe> {
public:
    std::string GetUpgradeDescription(int stageId) const override {
        const SimpleUpgradeStage* stage = GetStage(stageId);
        if (stage == nullptr) return "";
        return engine::Format(descriptionFormat, ToString(stage->value.resultResourceType));
    }
};

}  // namespace Veltrane
