/*
 * Fills the label from one price, with the currency's sprite tag before the amount.
 */
#include "game/buildings/PriceItemUI.h"

#include "engine/text/Format.h"
#include "engine/ui/Text.h"

namespace Veltrane {

void PriceItemUI::SetData(const Resource& price) {
    if (priceText) priceText->setText(engine::Format(kPriceFormat, price.amount, ToString(price.currency)));
}

}  // namespace Veltrane
