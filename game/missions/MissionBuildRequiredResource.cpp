/*
 * Fills one row of an unlock's needs: Initialise sets the icon, then shares UpdateAmount with
 * later changes.
 */
#include "game/missions/MissionBuildRequiredResource.h"

#include <string>

#include "game/core/currencies/CurrenciesController.h"
#include "game/core/currencies/Currency.h"

namespace Veltrane {

void MissionBuildRequiredResource::Initialise(CurrencyType currencyType, std::int32_t amount) {
    type = currencyType;
    // The type must be stored before this lookup, which reads it.
    Currency* currency = RowCurrency();
    if (iconImage) iconImage->setSprite(currency != nullptr ? currency->Icon() : nullptr);
    UpdateAmount(amount);
}

Currency* MissionBuildRequiredResource::RowCurrency() const { return CurrenciesController::GetCurrency(type); }

// An amount of 1 shows the number and hides the mark; 0 or a negative amount does the reverse.
void MissionBuildRequiredResource::UpdateAmount(std::int32_t amount) {
    const bool needed = amount >= 1;
    if (amountText) {
        amountText->gameObject()->SetActive(needed);
        if (needed) amountText->setText(std::to_string(amount));
    }
    if (markObject) markObject->SetActive(!needed);
    currentAmount = amount;
}

}  // namespace Veltrane
