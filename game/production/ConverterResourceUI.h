#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/currencies/CurrencyType.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Veltrane {

// One panel of a converter's canvas: a kind with its amount against its
// capacity, the recipe's "xN" and a bar that fills as a conversion runs.
class ConverterResourceUI : public engine::Component {
public:
    // Set on the panel; any may be empty.
    engine::Ref<engine::Text> amountText;
    engine::Ref<engine::Text> recipeText;
    engine::Ref<engine::Image> fillBarImage;

    void SetData(CurrencyType kind, const std::string& text);
    void SetRecipeText(const std::string& text);
    void SetFillState(float fill);

    CurrencyType Kind() const { return kind; }
    const std::string& Text() const { return text; }
    const std::string& RecipeText() const { return recipe; }
    float FillState() const { return fillState; }

private:
    CurrencyType kind = CurrencyType::Coins;
    std::string text;
    std::string recipe;
    float fillState = 0.0f;
};

}  // namespace Veltrane
