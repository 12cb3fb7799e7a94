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

// One resource on a world canvas: the kind's icon and a text beside it.
class ResourceUI : public engine::Component {
public:
    // Set on the component.
    engine::Ref<engine::Image> resourceIconImage;
    engine::Ref<engine::Text> resourceAmountText;

    Veltrane::CurrencyType CurrencyType() const { return currencyType; }
    const std::string& Text() const { return text; }

    void SetData(Veltrane::CurrencyType type, const std::string& amountText);

private:
    Veltrane::CurrencyType currencyType = Veltrane::CurrencyType::Coins;
    std::string text;
};

}  // namespace Veltrane
