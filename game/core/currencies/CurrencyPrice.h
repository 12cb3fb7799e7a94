#pragma once

#include <cstdint>
#include <string>

#include "game/core/currencies/Currency.h"
#include "game/core/currencies/CurrencyType.h"

namespace Veltrane {

// A price in one currency, set on components (chests, offers).
class CurrencyPrice {
public:
    // Kind name, then the plain price: "<sprite name=Wood>25".
    static constexpr const char* TEXT_FORMAT = "<sprite name={0}>{1}";

    CurrencyPrice() = default;
    CurrencyPrice(Veltrane::CurrencyType type, std::int32_t price) : currencyType(type), price(price) {}

    Veltrane::CurrencyType currencyType = Veltrane::CurrencyType::Coins;
    std::int32_t price = 0;

    Veltrane::CurrencyType CurrencyType() const { return currencyType; }
    std::int32_t Price() const { return price; }
    Veltrane::Currency* Currency() const;
    std::string FormattedPrice() const;

    bool EnoughMoneyOnBalance() const;
    void SubstractFromBalance() const;
    std::string GetTextWithIcon() const;
};

}  // namespace Veltrane
