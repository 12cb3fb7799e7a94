#pragma once

#include <cstdint>

#include "game/core/currencies/CurrencyType.h"

namespace engine {
class Sprite;
}

namespace Veltrane {

// What every stage of a global upgrade has: what buying it costs and the
// picture the page may show for it. Stage 0 is owned from the start, so its
// price is never charged.
struct GlobalUpgradeStage {
    std::int32_t price = 0;
    CurrencyType currencyType = CurrencyType::Coins;
    engine::Sprite* previewSprite = nullptr;

    std::int32_t Price() const { return price; }
    CurrencyType GetCurrencyType() const { return currencyType; }
    engine::Sprite* PreviewSprite() const { return previewSprite; }
};

}  // namespace Veltrane
