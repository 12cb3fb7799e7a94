/*
 * Keeps the kind and text before touching the widgets, so both can be read back even when no
 * widget is set.
 */
#include "game/buildings/ResourceUI.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/currencies/CurrenciesController.h"

namespace Veltrane {

void ResourceUI::SetData(Veltrane::CurrencyType type, const std::string& amountText) {
    currencyType = type;
    text = amountText;
    if (resourceAmountText) resourceAmountText->setText(amountText);
    if (!resourceIconImage) return;
    // A kind without a currency leaves the previous sprite in place.
    if (Currency* currency = CurrenciesController::GetCurrency(type)) resourceIconImage->setSprite(currency->Icon());
}

}  // namespace Veltrane
