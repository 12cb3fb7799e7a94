/*
 * Stores each value before passing it to its widget, so the getters answer even on a panel without
 * texts or a bar.
 */
#include "game/production/ConverterResourceUI.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Veltrane {

void ConverterResourceUI::SetData(CurrencyType newKind, const std::string& newText) {
    kind = newKind;
    text = newText;
    if (amountText) amountText->setText(newText);
}

void ConverterResourceUI::SetRecipeText(const std::string& newText) {
    recipe = newText;
    if (recipeText) recipeText->setText(newText);
}

void ConverterResourceUI::SetFillState(float fill) {
    // Kept as given, without clamping; a converter's last step can pass slightly more than 1.
    fillState = fill;
    if (fillBarImage) fillBarImage->setFillAmount(fill);
}

}  // namespace Veltrane
