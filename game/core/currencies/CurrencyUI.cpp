/*
 * Shows one currency's amount on a panel and animates the panel in and out. Initialise comes
 * first, since it stores the type and fetches the components the other methods use; a missing
 * component just skips its part. Two tween slots carry the state: fadeTweenCase holds the fade or
 * the collapse that follows it, and disableTweenCase holds the countdown that ends in Hide.
 */
#include "game/core/currencies/CurrencyUI.h"

#include "engine/core/GameObject.h"
#include "game/core/currencies/CurrenciesController.h"
#include "game/core/currencies/CurrenciesHelper.h"
#include "game/core/currencies/CurrencyUIHelper.h"
#include "game/core/tween/Tween.h"
#include "game/core/tween/TweenExtensions.h"
#include "game/core/tween/UITweenCases.h"

namespace Veltrane {

engine::Sprite* CurrencyUI::Icon() const { return icon ? icon->sprite() : nullptr; }

void CurrencyUI::SetIcon(engine::Sprite* sprite) {
    if (icon) icon->setSprite(sprite);
}

Currency* CurrencyUI::Currency() const {
    // Looked up by type on each call; none before Initialise, which makes Redraw do nothing.
    return currencyType ? CurrenciesController::GetCurrency(*currencyType) : nullptr;
}

bool CurrencyUI::IsVisible() const { return gameObject()->activeSelf(); }

void CurrencyUI::Initialise(Veltrane::Currency& currency) {
    currencyType = currency.CurrencyType();
    canvasGroup = GetComponent<engine::CanvasGroup>();
    layoutElement = GetComponent<engine::LayoutElement>();
    rectTransform = GetComponent<engine::RectTransform>();
    // Show fades up from this zero, and the height below undoes an earlier collapse when the panel
    // is reused.
    if (canvasGroup) canvasGroup->setAlpha(0.0f);
    if (layoutElement) layoutElement->preferredHeight = CurrencyUIHelper::PANEL_HEIGHT;
    SetIcon(currency.Icon());
    Redraw();
}

void CurrencyUI::Redraw() {
    if (Veltrane::Currency* currency = Currency()) ShowText(currency->AmountFormatted());
}

// Changes the text only; the next Redraw puts the real amount back.
void CurrencyUI::SetAmount(std::int32_t amount) { ShowText(CurrenciesHelper::Format(amount)); }

void CurrencyUI::ShowText(std::string value) {
    // Measured before the move below, which leaves value with unspecified content. "12.3K" has
    // five characters, so the panel size is asked for 4.
    const int length = static_cast<int>(value.size());
    if (text) text->setText(std::move(value));
    if (rectTransform) rectTransform->setSizeDelta(CurrencyUIHelper::GetPanelSize(length - 1));
}

void CurrencyUI::KillFade() {
    TweenExtensions::KillActive(fadeTweenCase);
    fadeTweenCase.reset();
}

void CurrencyUI::Show() {
    gameObject()->SetActive(true);
    // Stops a running fade-out or collapse, which would otherwise work against the new fade.
    KillFade();
    if (canvasGroup) fadeTweenCase = UITweenCases::DOFade(canvasGroup.get(), 1.0f, kFadeDuration);
}

void CurrencyUI::ShowImmediately() {
    KillFade();
    gameObject()->SetActive(true);
    if (canvasGroup) canvasGroup->setAlpha(1.0f);
    // A panel caught collapsing stands at its full height again.
    if (layoutElement) layoutElement->preferredHeight = CurrencyUIHelper::PANEL_HEIGHT;
}

// Runs in two stages: fade to 0, then shrink the height to 0 and deactivate. Without a canvas
// group it starts at the collapse; without a layout element it deactivates at once.
void CurrencyUI::Hide() {
    KillFade();
    engine::Ref<CurrencyUI> self = this;
    auto collapse = [self] {
        if (!self) return;
        if (!self->layoutElement) {
            self->gameObject()->SetActive(false);
            return;
        }
        // Stored in the same slot as the fade, so KillFade stops whichever stage is running.
        self->fadeTweenCase = UITweenCases::DOPreferredHeight(self->layoutElement.get(), 0.0f, kCollapseDuration)
                                  ->SetEasing(Ease::Type::QuadOut)
                                  ->OnComplete([self] {
                                      if (self) self->gameObject()->SetActive(false);
                                  });
    };
    if (!canvasGroup) {
        collapse();
        return;
    }
    fadeTweenCase = UITweenCases::DOFade(canvasGroup.get(), 0.0f, kFadeDuration)->OnComplete(collapse);
}

void CurrencyUI::DisableAfter(float seconds, SimpleCallback onDisable) {
    // One countdown at a time: a second zero restarts nothing twice.
    KillDisable();
    engine::Ref<CurrencyUI> self = this;
    disableTweenCase = Tween::DelayedCall(seconds, [self] {
        if (self) self->Hide();
    });
    // The callback is tied to the countdown, not to the fade, so it does not wait for the panel to
    // finish collapsing. If no countdown could be made, it runs at once so that the caller's
    // cleanup still happens.
    if (!onDisable.IsSet()) return;
    if (disableTweenCase)
        disableTweenCase->OnComplete([onDisable = std::move(onDisable)]() mutable { onDisable.Invoke(); });
    else
        onDisable.Invoke();
}

void CurrencyUI::KillDisable() {
    // A completed countdown is only released, not killed.
    if (disableTweenCase && !disableTweenCase->IsCompleted()) disableTweenCase->Kill();
    disableTweenCase.reset();
}

void CurrencyUI::ResetDisable() {
    if (disableTweenCase && !disableTweenCase->IsCompleted()) disableTweenCase->Reset();
}

// A countdown that is being killed no longer counts as pending.
bool CurrencyUI::IsDisablePending() const {
    return disableTweenCase && !disableTweenCase->IsCompleted() && !disableTweenCase->IsKilling();
}

// Stops the fade or collapse only; a pending countdown goes on.
void CurrencyUI::Clear() { KillFade(); }

}  // namespace Veltrane
