/*
 * Turns a choice made on a slider or gamepad into a count of one currency and sells that count for
 * coins. Both inputs end in SetCount, which stores the count, works out its price and redraws the
 * texts. The row keeps the currency's type and looks the currency up again at each use, so Init
 * has to run before there is anything to show or sell. A sale either picks a new count from what
 * is left or hides the row and tells the page.
 */
#include "game/pages/InventoryUIItem.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Maths.h"
#include "engine/platform/Log.h"
#include "game/control/Control.h"
#include "game/control/GamepadControl.h"
#include "game/core/currencies/CurrenciesController.h"
#include "game/pages/InventoryUIPage.h"
#include "game/pages/PageFeedback.h"
#include "game/pages/UIExtensions.h"

namespace Veltrane {

namespace {

std::int32_t Rate(const Currency* currency) { return currency != nullptr ? currency->Data().MoneyConversionRate() : 0; }

}  // namespace

void InventoryUIItem::OnWake() {
    if (sellButton) sellButton->onClick.Add(this, [this] { OnSellButtonClicked(); });
    if (countSlider) countSlider->onValueChanged.Add(this, [this](float value) { OnSliderValueChanged(value); });
}

Currency* InventoryUIItem::Currency() const {
    return currencyType ? CurrenciesController::GetCurrency(*currencyType) : nullptr;
}

engine::RectTransform* InventoryUIItem::Rect() const { return GetComponent<engine::RectTransform>(); }

// The type must be set first, because the slider handler finds the currency through it. The slider
// moves to its end without notifying and the handler is then called by hand, so a row starts with
// the whole amount chosen, with or without a slider.
void InventoryUIItem::Init(Veltrane::Currency& currency) {
    currencyType = currency.CurrencyType();
    if (currencyIcon) currencyIcon->setSprite(currency.Icon());
    if (countSlider) countSlider->SetValueWithoutNotify(countSlider->maxValue());
    OnSliderValueChanged(countSlider ? countSlider->normalizedValue() : 1.0f);
}

std::int32_t InventoryUIItem::CountFor(float value, std::int32_t amount) {
    // In doubles: a saved amount may be as large as a count can be, where
    // floats would round past it.
    const double scaled = engine::Maths::Clamp01(value) * (static_cast<double>(amount) - 1.0) + 1.0;
    // The slider spans 1 to amount, not 0 to amount: with 11 held, 0 gives 1, 0.5 gives 6 and 1
    // gives 11. With 4 held, 0.5 gives 2.5, which becomes 2.
    return engine::Maths::SafeToInt(std::nearbyint(scaled));
}

void InventoryUIItem::OnSliderValueChanged(float value) {
    const Veltrane::Currency* currency = Currency();
    SetCount(CountFor(value, currency != nullptr ? currency->Amount() : 0));
}

void InventoryUIItem::SetCount(std::int32_t count) {
    currencyCount_ = count;
    // The product is taken in double because two 32-bit numbers multiplied as integers could
    // overflow.
    moneyCount_ = engine::Maths::SafeToInt(static_cast<double>(count) * Rate(Currency()));
    Redraw();
}

void InventoryUIItem::Redraw() {
    const Veltrane::Currency* currency = Currency();
    const std::int32_t held = currency != nullptr ? currency->Amount() : 0;
    if (currencyCount) currencyCount->setText(std::to_string(currencyCount_) + "/" + std::to_string(held));
    if (moneyCount) moneyCount->setText(std::to_string(moneyCount_));
}

void InventoryUIItem::OnSelect() {
    isSelected = true;
    if (outline) outline->SetActive(Control::InputType() == InputType::Gamepad);
}

void InventoryUIItem::OnDeselect() {
    isSelected = false;
    if (outline) outline->SetActive(false);
}

void InventoryUIItem::OnSellButtonClicked() {
    Veltrane::Currency* currency = Currency();
    if (currency == nullptr) return;
    // The amount may have shrunk since the row was drawn (a transfer while the
    // page is open): sell no more than is held now.
    const std::int32_t held = currency->Amount();
    // If 8 were chosen but 5 are held now, 5 are sold. The price below is worked out again from
    // this number, since moneyCount_ still belongs to the 8.
    const std::int32_t sold = std::clamp(currencyCount_, 0, std::max(held, 0));
    if (sold > 0) {
        PageFeedback::ButtonPressed();
        const std::int32_t money = engine::Maths::SafeToInt(static_cast<double>(sold) * Rate(currency));
        CurrenciesController::Add(CurrencyType::Coins, money);
        CurrenciesController::Substract(currency->CurrencyType(), sold);
        engine::Log::Info("[InventoryUIPage]: sold " + std::to_string(sold) + " " +
                          std::string(ToString(currency->CurrencyType())) + " for " + std::to_string(money) + " coins");
    }
    // Read again after the subtraction. With 11 held and the slider at half, 6 are sold, 5 stay
    // and the next count is 3.
    if (currency->Amount() > 0) {
        // What is left: the slider's value now picks out of the new amount.
        OnSliderValueChanged(countSlider ? countSlider->normalizedValue() : 1.0f);
        return;
    }
    // Also reached when the amount had already dropped to 0 before the click: nothing is sold, but
    // the row still goes.
    gameObject()->SetActive(false);
    if (InventoryUIPage* page = InventoryUIPage::instance.get()) page->OnCurrencyPanelDisabled(this);
}

void InventoryUIItem::OnFrame() {
    if (isSelected && Control::InputType() == InputType::Gamepad) HandleGamepad();
}

void InventoryUIItem::HandleGamepad() {
    const Veltrane::Currency* currency = Currency();
    const std::int32_t amount = currency != nullptr ? currency->Amount() : 0;
    // Step clamps between 1 and the amount, which needs an amount of at least 1.
    if (amount <= 0) return;
    auto held = [](GamepadButtonType button) { return GamepadControl::GetButtonPressedTime(button); };
    auto pressed = [](GamepadButtonType button) { return GamepadControl::WasButtonPressedThisFrame(button); };
    // Holding the D-pad would cross the whole amount in ten seconds, a shoulder button in one;
    // small amounts go faster because of the minimum in Step.
    const float tenth = static_cast<float>(amount) / 10.0f;
    const float whole = static_cast<float>(amount);
    Step(-1.0f, -tenth, pressed(GamepadButtonType::DLeft), held(GamepadButtonType::DLeft));
    Step(1.0f, tenth, pressed(GamepadButtonType::DRight), held(GamepadButtonType::DRight));
    Step(-kShoulderStep, -whole, pressed(GamepadButtonType::LB), held(GamepadButtonType::LB));
    Step(kShoulderStep, whole, pressed(GamepadButtonType::RB), held(GamepadButtonType::RB));
    if (pressed(GamepadButtonType::L3)) SetCount(1);
    if (pressed(GamepadButtonType::R3)) SetCount(amount);
    if (pressed(GamepadButtonType::A)) UIExtensions::ClickButton(sellButton.get());
}

// The press itself moves the count at once; holding takes over after kHoldDelay. A negative
// pressedAt counts as not held.
void InventoryUIItem::Step(float perPress, float perSecond, bool pressed, float pressedAt) {
    const Veltrane::Currency* currency = Currency();
    const std::int32_t amount = currency != nullptr ? currency->Amount() : 0;
    float change = 0.0f;
    if (pressed) {
        change = perPress;
    } else if (pressedAt >= 0.0f && engine::Time::time() - pressedAt > kHoldDelay) {
        // Held: a steady rate, but never less than one a frame.
        change = perSecond * engine::Time::deltaTime();
        // With 50 held, the D-pad rate is 5 a second, about 0.08 a frame at 60 frames a second;
        // rounding would lose that and the count would never move.
        if (std::fabs(change) < 1.0f) change = perSecond < 0.0f ? -1.0f : 1.0f;
    }
    if (change == 0.0f) return;
    const double count = std::round(static_cast<double>(currencyCount_) + change);
    SetCount(static_cast<std::int32_t>(std::clamp(count, 1.0, static_cast<double>(amount))));
    // The inverse of CountFor: 6 of 11 puts the slider at 0.5. It is set without notifying so the
    // handler does not work the count out again, and an amount of 1 is left out because it would
    // divide by zero.
    if (countSlider && amount > 1)
        countSlider->SetValueWithoutNotify(static_cast<float>(currencyCount_ - 1) / static_cast<float>(amount - 1));
}

}  // namespace Veltrane
