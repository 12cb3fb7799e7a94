/*
 * Answers questions about a price by passing its type and amount to CurrenciesController and
 * CurrenciesHelper, keeping no balance itself.
 */
#include "game/core/currencies/CurrencyPrice.h"

#include "engine/text/Format.h"
#include "game/core/currencies/CurrenciesController.h"
#include "game/core/currencies/CurrenciesHelper.h"

namespace Veltrane {

Veltrane::Currency* CurrencyPrice::Currency() const { return CurrenciesController::GetCurrency(currencyType); }

std::string CurrencyPrice::FormattedPrice() const { return CurrenciesHelper::Format(price); }

bool CurrencyPrice::EnoughMoneyOnBalance() const { return CurrenciesController::HasAmount(currencyType, price); }

// Does not test the balance; call EnoughMoneyOnBalance first.
void CurrencyPrice::SubstractFromBalance() const { CurrenciesController::Substract(currencyType, price); }

// Prints the price unshortened: 1050 stays "1050" here, while FormattedPrice gives "1.05K".
std::string CurrencyPrice::GetTextWithIcon() const {
    return engine::Format(TEXT_FORMAT, ToString(currencyType), price);
}

}  // namespace Veltrane
