/*
 * Ties a price in one currency to a button. Init stores the price, binds the click and draws the
 * first state; after that a change in the currency reruns UpdateVisuals. A press checks the amount
 * again, subtracts the price and then tells Purchased. The change subscription ends on disable and
 * destroy, and OnEnable takes it up again once Init has found a currency.
 */
#include "game/core/currencies/UICurrencyButton.h"

#include "game/core/audio/AudioClips.h"
#include "game/core/audio/AudioController.h"
#include "game/core/currencies/CurrenciesController.h"
#include "game/core/haptic/Haptic.h"

namespace Veltrane {

void UICurrencyButton::Init(std::int32_t price, Veltrane::CurrencyType type) {
    currencyType = type;
    currency = CurrenciesController::GetCurrency(type);
    // Init can run again for a new price; a second click handler would charge twice for one press.
    if (button && !clickBound) {
        button->onClick.Add(this, [this] { OnClick(); });
        clickBound = true;
    }
    currentPrice = price;
    if (currency != nullptr) {
        if (currencyImage) currencyImage->setSprite(currency->Icon());
        if (buttonText) buttonText->setText(currency->AmountFormatted());
    }
    Subscribe();
    UpdateVisuals();
}

void UICurrencyButton::UpdateVisuals() {
    // A missing currency counts as unaffordable. An amount equal to the price is enough: 50
    // against a price of 50 stays pressable.
    const bool affordable = currency != nullptr && currency->Amount() >= currentPrice;
    if (button) button->setInteractable(affordable);
    if (textAndIconCanvasGroup) textAndIconCanvasGroup->setAlpha(affordable ? 1.0f : kDisabledOpacity);
    if (!buttonImage) return;
    if (disableMode == DisableMode::Color)
        buttonImage->setColor(affordable ? activeButtonColor : disabledButtonColor);
    else
        buttonImage->setSprite(affordable ? activeButtonSprite.get() : disabledButtonSprite.get());
}

void UICurrencyButton::OnClick() {
    Haptic::Play(Haptic::HAPTIC_LIGHT);
    if (AudioClips* clips = AudioController::AudioClips())
        AudioController::PlaySound(clips->buttonSound.get(), 1.0f, 1.0f);
    // The haptic and the sound come before this check, so a press that cannot pay still gives
    // feedback but reaches neither the payment nor Purchased.
    if (!CurrenciesController::HasAmount(currencyType, currentPrice)) return;
    CurrenciesController::Substract(currencyType, currentPrice);
    if (Purchased.IsSet()) Purchased.Invoke();
}

void UICurrencyButton::Subscribe() {
    if (isSubscribed || currency == nullptr) return;
    currency->OnCurrencyChanged.Add(this, [this](Veltrane::Currency&, std::int32_t) { UpdateVisuals(); });
    isSubscribed = true;
}

void UICurrencyButton::Unsubscribe() {
    if (!isSubscribed || currency == nullptr) return;
    currency->OnCurrencyChanged.RemoveOwner(this);
    isSubscribed = false;
}

void UICurrencyButton::OnEnable() {
    // Null until Init, so an enable before it changes nothing.
    if (currency != nullptr) {
        Subscribe();
        UpdateVisuals();
    }
}

void UICurrencyButton::OnDisable() { Unsubscribe(); }

void UICurrencyButton::OnDestroy() { Unsubscribe(); }

}  // namespace Veltrane
