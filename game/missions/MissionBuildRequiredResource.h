#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/currencies/CurrencyType.h"

namespace Veltrane {

class Currency;

// One row of what an unlock still needs: the resource's icon and the amount
// left, or a tick once nothing more is needed.
class MissionBuildRequiredResource : public engine::Component {
public:
    // Set on the row's template.
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Text> amountText;
    engine::Ref<engine::GameObject> markObject;

    engine::Text* AmountText() const { return amountText.get(); }
    // Looked up each time: the currencies' table outlives no reset.
    Currency* RowCurrency() const;
    CurrencyType Type() const { return type; }
    std::int32_t CurrentAmount() const { return currentAmount; }

    void Initialise(CurrencyType currencyType, std::int32_t amount);
    void UpdateAmount(std::int32_t amount);

private:
    CurrencyType type = CurrencyType::Coins;
    std::int32_t currentAmount = 0;
};

}  // namespace Veltrane
