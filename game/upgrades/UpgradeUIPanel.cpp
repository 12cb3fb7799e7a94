/*
 * Builds one upgrade row and drives it from the upgrade it shows. Initialise binds the upgrade,
 * draws the row and subscribes to the currency of the next stage, so that a change in that balance
 * redraws the price and button. A purchase advances the upgrade, then moves the subscription and
 * redraws, since both depend on the new stage. Selection is separate: it controls the outline and
 * lets a gamepad press the buy button. Disable ends both the subscription and the selection before
 * a row is reused.
 */
#include "game/upgrades/UpgradeUIPanel.h"

#include "engine/platform/Log.h"
#include "engine/text/Format.h"
#include "engine/ui/RectTransform.h"
#include "game/control/Control.h"
#include "game/control/GamepadControl.h"
#include "game/core/audio/AudioClips.h"
#include "game/core/audio/AudioController.h"
#include "game/core/currencies/CurrenciesController.h"
#include "game/core/currencies/CurrenciesHelper.h"
#include "game/core/currencies/Currency.h"
#include "game/pages/UIExtensions.h"
#include "game/resources/Resource.h"

namespace Veltrane {

namespace {

constexpr float kRowWidth = 900.0f;
constexpr float kRowHeight = 200.0f;

engine::Text* AddText(engine::Transform& parent, const char* name, engine::Vector2 position) {
    engine::GameObject* object = engine::GameObject::Create(name, &parent);
    engine::RectTransform::Of(*object)->setAnchoredPosition(position);
    engine::RectTransform::Of(*object)->setSizeDelta({300.0f, 50.0f});
    return object->AddComponent<engine::Text>();
}

// The image and the button share one object, so CreateRow can fetch both from it.
engine::GameObject* AddButton(engine::Transform& parent, const char* name, engine::Vector2 position) {
    engine::GameObject* object = engine::GameObject::Create(name, &parent);
    engine::RectTransform::Of(*object)->setAnchoredPosition(position);
    engine::RectTransform::Of(*object)->setSizeDelta({200.0f, 120.0f});
    object->AddComponent<engine::Image>();
    object->AddComponent<engine::Button>();
    return object;
}

}  // namespace

// Returns an inactive row with no upgrade bound. It becomes usable once it is activated and
// Initialise is called.
UpgradeUIPanel* UpgradeUIPanel::CreateRow(engine::Transform& parent, engine::Sprite* activeSprite,
                                          engine::Sprite* disabledSprite) {
    engine::GameObject* row = engine::GameObject::Create("Upgrade Row", &parent);
    // The row is kept inactive while it is put together. OnWake skips a button or outline that is
    // not set yet, so it has to run after the fields below are filled.
    row->SetActive(false);
    engine::RectTransform::Of(*row)->setSizeDelta({kRowWidth, kRowHeight});
    row->AddComponent<engine::CanvasGroup>();
    auto* panel = row->AddComponent<UpgradeUIPanel>();
    panel->backgroundImage = row->AddComponent<engine::Image>();
    panel->buttonActiveSprite = activeSprite;
    panel->buttonDisableSprite = disabledSprite;
    engine::Transform& rowTransform = *row->transform();

    engine::GameObject* icon = engine::GameObject::Create("Icon", &rowTransform);
    engine::RectTransform::Of(*icon)->setAnchoredPosition({-360.0f, 0.0f});
    panel->iconImage = icon->AddComponent<engine::Image>();
    panel->nameText = AddText(rowTransform, "Name", {-100.0f, 50.0f});
    panel->levelText = AddText(rowTransform, "Level", {-100.0f, 0.0f});
    panel->descriptionText = AddText(rowTransform, "Description", {-100.0f, -50.0f});

    engine::GameObject* buy = AddButton(rowTransform, "Upgrade Button", {330.0f, 0.0f});
    panel->upgradeButton = buy->GetComponent<engine::Button>();
    panel->buttonImage = buy->GetComponent<engine::Image>();
    engine::Text* price = AddText(*buy->transform(), "Price", {0.0f, 0.0f});
    // The price has its own group so that it can be dimmed without fading the rest of the row.
    price->gameObject()->AddComponent<engine::CanvasGroup>();
    panel->priceText = price;

    engine::GameObject* ads = AddButton(rowTransform, "Ads Button", {150.0f, 0.0f});
    panel->adsButtonObject = ads;
    panel->adsButton = ads->GetComponent<engine::Button>();

    engine::GameObject* max = engine::GameObject::Create("Max", &rowTransform);
    // Shares the buy button's position, because Redraw shows one or the other and never both.
    engine::RectTransform::Of(*max)->setAnchoredPosition({330.0f, 0.0f});
    panel->maxObject = max;
    engine::GameObject* outline = engine::GameObject::Create("Outline", &rowTransform);
    panel->outline = outline;
    return panel;
}

// The click handlers are added here once and read the current upgrade when they run, so a reused
// row needs no new ones.
void UpgradeUIPanel::OnWake() {
    if (upgradeButton) upgradeButton->onClick.Add(this, [this] { OnPurchaseButtonClicked(); });
    if (adsButton) adsButton->onClick.Add(this, [this] { OnPurchaseAdButtonClicked(); });
    if (outline) outline->SetActive(false);
}

// The button is pressed only on the selected row, and only while the gamepad is the current input.
void UpgradeUIPanel::OnFrame() {
    if (isSelected && Control::InputType() == InputType::Gamepad &&
        GamepadControl::WasButtonPressedThisFrame(GamepadButtonType::A))
        UIExtensions::ClickButton(upgradeButton.get());
}

void UpgradeUIPanel::OnDestroy() {
    // The subscriptions are owned by this row and go with it.
    subscribedCurrency = nullptr;
    // The input event is static and its handler captures this row, so the handler must not outlive
    // it.
    if (followsInput) Control::OnInputChanged.Remove(inputChanged);
    followsInput = false;
}

// Also called on a reused row, where it replaces the previous upgrade. The canvas groups are
// looked up before Redraw because Redraw sets their alpha.
void UpgradeUIPanel::Initialise(IUpgrade* newUpgrade) {
    upgrade = newUpgrade;
    canvasGroup = gameObject()->GetComponent<engine::CanvasGroup>();
    if (priceText) priceCanvasGroup = priceText->gameObject()->GetComponent<engine::CanvasGroup>();
    Redraw();
    if (nameText && upgrade) nameText->setText(upgrade->Title());
    if (iconImage && upgrade) iconImage->setSprite(upgrade->Icon());
    ListenToNextStageCurrency();
}

// Drops the old subscription first, so the row follows at most one currency. It ends up following
// none when there is no upgrade, no further stage or no currency to be had.
void UpgradeUIPanel::ListenToNextStageCurrency() {
    StopListening();
    if (upgrade == nullptr || upgrade->IsMaxedOut()) return;
    // Costs are looked up by the stage being bought: at index 0 this asks for the cost of stage 1.
    // The maxed-out check above keeps the lookup from going past the last stage.
    const CurrencyType type = upgrade->GetUpgradeCost(upgrade->UpgradeIndex() + 1).currency;
    Currency* currency = CurrenciesController::IsInitialised() ? CurrenciesController::GetCurrency(type) : nullptr;
    if (currency == nullptr) return;
    subscribedCurrency = currency;
    listenedCurrency = type;
    currencySubscription = currency->OnCurrencyChanged.Add(this, [this](Currency&, std::int32_t) { Redraw(); });
}

void UpgradeUIPanel::StopListening() {
    if (subscribedCurrency != nullptr) subscribedCurrency->OnCurrencyChanged.Remove(currencySubscription);
    subscribedCurrency = nullptr;
}

// The look is judged by the sprite alone. When both sprites are the same, including both null, the
// two looks cannot be told apart and the answer is false.
bool UpgradeUIPanel::IsBuyButtonActive() const {
    return buttonImage && buttonImage->sprite() == buttonActiveSprite && buttonActiveSprite != buttonDisableSprite;
}

// Can be called at any time: it does nothing without an upgrade and skips widgets that are not
// set. It reads everything afresh from the upgrade and the balance.
void UpgradeUIPanel::Redraw() {
    if (upgrade == nullptr) return;
    const bool maxedOut = upgrade->IsMaxedOut();
    if (upgradeButton) upgradeButton->gameObject()->SetActive(!maxedOut);
    if (adsButtonObject) adsButtonObject->SetActive(!maxedOut);
    if (maxObject) maxObject->SetActive(maxedOut);
    if (maxedOut) {
        if (descriptionText) {
            descriptionText->setText("");
            descriptionText->gameObject()->SetActive(true);
        }
    } else {
        // The price is for the next stage, while the description below is asked for with the
        // current index.
        const Resource cost = upgrade->GetUpgradeCost(upgrade->UpgradeIndex() + 1);
        // Until the currencies are initialised, every stage counts as unaffordable.
        const bool affordable =
            CurrenciesController::IsInitialised() && CurrenciesController::HasAmount(cost.currency, cost.amount);
        if (buttonImage) buttonImage->setSprite(affordable ? buttonActiveSprite : buttonDisableSprite);
        if (priceCanvasGroup) priceCanvasGroup->setAlpha(affordable ? 1.0f : kUnaffordablePriceAlpha);
        if (priceText)
            priceText->setText(engine::Format("{0} <sprite name={1}>", CurrenciesHelper::Format(cost.amount),
                                              ToString(cost.currency)));
        if (descriptionText) descriptionText->setText(upgrade->GetUpgradeDescription(upgrade->UpgradeIndex()));
    }
    if (canvasGroup) canvasGroup->setAlpha(1.0f);
    // The index starts at zero and the label at one, so index 0 reads "LVL 1".
    if (levelText) levelText->setText(engine::Format(LEVEL, upgrade->UpgradeIndex() + 1));
}

void UpgradeUIPanel::PlayButtonSound() {
    if (AudioClips* clips = AudioController::AudioClips())
        if (clips->buttonSound) AudioController::PlaySound(clips->buttonSound.get(), 1.0f);
}

// The balance is checked again here because an unaffordable price only changes the button's sprite
// and leaves it clickable.
void UpgradeUIPanel::OnPurchaseButtonClicked() {
    if (upgrade == nullptr || upgrade->IsMaxedOut()) return;
    // The cost is copied before UpgradeStage moves the index; read afterwards, it would be that of
    // the following stage.
    const Resource cost = upgrade->GetUpgradeCost(upgrade->UpgradeIndex() + 1);
    if (!CurrenciesController::IsInitialised() || !CurrenciesController::HasAmount(cost.currency, cost.amount)) return;
    PlayButtonSound();
    CurrenciesController::Substract(cost.currency, cost.amount);
    upgrade->UpgradeStage();
    engine::Log::Info("[Upgrades]: " + upgrade->Title() + " bought for " + std::to_string(cost.amount) + " " +
                      ToString(cost.currency) + ", now LVL " + std::to_string(upgrade->UpgradeLevel()));
    // The stage after this one may cost another currency.
    ListenToNextStageCurrency();
    // Needed even if the payment has already caused a redraw, because the index changed after the
    // payment.
    Redraw();
}

void UpgradeUIPanel::OnPurchaseAdButtonClicked() {
    if (upgrade == nullptr || upgrade->IsMaxedOut()) return;
    PlayButtonSound();
    upgrade->UpgradeStage();
    engine::Log::Warning("Monetization module is missing!");
    ListenToNextStageCurrency();
    Redraw();
}

// Safe to repeat: both calls do nothing harmful when the row is neither listening nor selected.
void UpgradeUIPanel::Disable() {
    StopListening();
    OnDeselect();
}

void UpgradeUIPanel::OnSelect() {
    isSelected = true;
    // The outline marks the selection only for a gamepad, which is what
    // moves it.
    if (outline) outline->SetActive(Control::InputType() == InputType::Gamepad);
    // Selecting a row twice must not add a second handler, since only the latest subscription is
    // kept for removal.
    if (!followsInput) {
        inputChanged = Control::OnInputChanged.Add(this, [this](InputType type) {
            // Switching to another input hides the outline but keeps the selection, so it
            // reappears when the gamepad returns.
            if (outline) outline->SetActive(isSelected && type == InputType::Gamepad);
        });
        followsInput = true;
    }
}

void UpgradeUIPanel::OnDeselect() {
    isSelected = false;
    if (outline) outline->SetActive(false);
    if (followsInput) Control::OnInputChanged.Remove(inputChanged);
    followsInput = false;
}

}  // namespace Veltrane
