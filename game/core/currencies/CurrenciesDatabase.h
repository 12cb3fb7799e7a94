#pragma once

#include <vector>

#include "engine/core/Asset.h"
#include "game/core/currencies/Currency.h"

namespace Veltrane {

// Every currency definition of the game, in the order the controller walks them.
class CurrenciesDatabase : public engine::Asset {
public:
    using engine::Asset::Asset;

    std::vector<Currency> currencies;

    std::vector<Currency>& Currencies() { return currencies; }
};

}  // namespace Veltrane
