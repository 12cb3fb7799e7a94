/*
 * Shows one currency's icon and amount and keeps the amount current. OnWake passes Initialise to
 * the controller as a callback; Initialise finds the currency, draws it once and calls Activate,
 * after which each change event runs Redraw and so SetAmount. Disable and OnDestroy end that
 * subscription.
 */
#include "game/core/currencies/CurrencyUIPanelSimple.h"

#include <string>

#include "game/core/currencies/CurrenciesController.h"
#include "game/core/currencies/CurrenciesHelper.h"

namespace Veltrane {

void CurrencyUIPanelSimple::OnWake() {
    rectTransformRef = GetComponent<engine::RectTransform>();
    if (!initialiseOnStart) return;
    // The callback may run later than this call, so it tests a Ref instead of relying on a raw
    // this.
    engine::Ref<CurrencyUIPanelSimple> self = this;
    CurrenciesController::InvokeOrSubcrtibe([self] {
        if (self) self->Initialise();
    });
}

void CurrencyUIPanelSimple::Initialise() {
    if (isInitialised) return;
    // The currencies live for the whole process once initialised.
    currency = CurrenciesController::GetCurrency(currencyType);
    // isInitialised stays false here, so a later call can try again.
    if (currency == nullptr) return;
    if (icon) icon->setSprite(currency->Icon());
    isInitialised = true;
    Redraw();
    Activate();
}

void CurrencyUIPanelSimple::Redraw() {
    if (currency != nullptr) SetAmount(currency->Amount(), useFormattedAmount);
}

void CurrencyUIPanelSimple::SetAmount(std::int32_t amount, bool format) {
    if (text) text->setText(format ? CurrenciesHelper::Format(amount) : std::to_string(amount));
}

void CurrencyUIPanelSimple::Activate() {
    if (!updateOnChange || currency == nullptr) return;
    // Removing first leaves one handler when Activate runs twice.
    currency->OnCurrencyChanged.RemoveOwner(this);
    currency->OnCurrencyChanged.Add(this, [this](Veltrane::Currency&, std::int32_t) { Redraw(); });
}

void CurrencyUIPanelSimple::Disable() {
    if (updateOnChange && currency != nullptr) currency->OnCurrencyChanged.RemoveOwner(this);
}

void CurrencyUIPanelSimple::OnDestroy() {
    // Ignores updateOnChange, because a handler added before the flag was switched off still holds
    // this.
    if (currency != nullptr) currency->OnCurrencyChanged.RemoveOwner(this);
}

}  // namespace Veltrane
