/*
 * Fills the page with one pooled row for each inventory currency the player holds, slides the
 * panel in and out, and turns the rows into coins. Initialise wires the buttons, makes the pool
 * and lists the eligible currencies; each opening then rebuilds the rows through InitData, and
 * closing empties them when the slide is over. Both sell-all handlers price the rows first and
 * zero the balances second, since the price is read from the live balances. The rows on show are
 * kept in items, and selectedItemId is the index from which gamepad moves start.
 */
#include "game/pages/InventoryUIPage.h"

#include <algorithm>

#include "engine/core/ResetRegistry.h"
#include "engine/platform/Log.h"
#include "game/control/Control.h"
#include "game/control/GamepadControl.h"
#include "game/control/UIGamepadButton.h"
#include "game/core/currencies/CurrenciesController.h"
#include "game/core/pools/Pool.h"
#include "game/core/pools/PoolSettings.h"
#include "game/core/tween/RectTransformTweenCases.h"
#include "game/core/tween/TweenExtensions.h"
#include "game/core/ui/UIController.h"
#include "game/pages/PageFeedback.h"
#include "game/pages/UIExtensions.h"

namespace Veltrane {

engine::Ref<InventoryUIPage> InventoryUIPage::instance;

void InventoryUIPage::Reset() { instance = nullptr; }

namespace {

// A namespace-scope constant, so Reset is handed to the registry during static initialisation,
// without any page having to exist.
const engine::ResetHook kResetHook{"InventoryUIPage", &InventoryUIPage::Reset};

}  // namespace

void InventoryUIPage::OnWake() { instance = this; }

void InventoryUIPage::OnDestroy() {
    // Another page may have taken over instance since this one woke, and its reference must
    // survive the end of this one.
    if (instance.get() == this) instance = nullptr;
}

void InventoryUIPage::Initialise() {
    instance = this;
    if (closeButton) closeButton->onClick.Add(this, [this] { OnCloseButtonClicked(); });
    if (sellAllButton) sellAllButton->onClick.Add(this, [this] { OnSellAllButtonClicked(); });
    if (sellAllAdButton) sellAllAdButton->onClick.Add(this, [this] { OnSellAllAdButtonClicked(); });
    // Made once and kept on later calls. Without a row template there is no pool, and InitData
    // then leaves the page without rows.
    if (!itemsPool && itemPrefab)
        itemsPool = std::make_shared<Pool>(PoolSettings(kPoolName, itemPrefab.get(), 1, true, itemsParent.get()));
    // Emptied before the refill, so that a second Initialise does not list each currency twice.
    currencies.clear();
    for (const Currency& currency : CurrenciesController::Currencies())
        if (currency.Data().UseInventory()) currencies.push_back(currency.CurrencyType());
}

void InventoryUIPage::PlayShowAnimation() {
    // The rows have to exist before CheckIfEmpty looks at them, or the page would open with the
    // empty panel showing.
    InitData();
    CheckIfEmpty();
    Show();
    engine::Log::Info("[InventoryUIPage]: the inventory is open with " + std::to_string(items.size()) + " rows");
    UIController::OnPageOpened(this);
    Control::DisableMovementControl();
    UIGamepadButton::DisableAllTags();
    UIGamepadButton::EnableTag(UIGamepadButtonTag::Inventory);
}

void InventoryUIPage::PlayHideAnimation() {
    TweenExtensions::KillActive(panelTween);
    // The page can be destroyed while the panel is still sliding, so the callback holds a Ref and
    // does nothing once it has turned null.
    engine::Ref<InventoryUIPage> self = this;
    auto closed = [self] {
        if (!self) return;
        UIController::OnPageClosed(self.get());
        self->ClearRows();
        Control::EnableMovementControl();
    };
    // With no panel there is no tween to wait for, so the closing steps run at once; otherwise
    // movement control would stay disabled.
    if (!panelRect) {
        closed();
        return;
    }
    // Only y is animated; x is carried over from wherever the panel stands.
    const engine::Vector2 position = panelRect->anchoredPosition();
    panelTween = RectTransformTweenCases::DOAnchoredPosition(panelRect.get(), engine::Vector2(position.x, panelHiddenY),
                                                             kAnimationDuration)
                     ->SetEasing(Ease::Type::SineIn)
                     ->OnComplete(closed);
}

void InventoryUIPage::ClearRows() {
    for (const engine::Ref<InventoryUIItem>& item : items) {
        if (!item) continue;
        item->OnDeselect();
        // Rows are switched off and not destroyed, because their objects come from the pool.
        item->gameObject()->SetActive(false);
    }
    items.clear();
}

void InventoryUIPage::InitData() {
    ClearRows();
    if (!itemsPool) return;
    for (CurrencyType type : currencies) {
        Currency* currency = CurrenciesController::GetCurrency(type);
        // A currency with nothing held gets no row, and as positions count finished rows, it
        // leaves no gap either.
        if (currency == nullptr || currency->Amount() <= 0) continue;
        engine::GameObject* object = itemsPool->GetPooledObject(true);
        if (object == nullptr) continue;
        // A pooled object can come back at any place among its siblings; moving each one to the
        // end keeps the hierarchy in the order of currencies.
        object->transform()->SetAsLastSibling();
        auto* item = object->GetComponent<InventoryUIItem>();
        if (item == nullptr) continue;
        // The rows stand one under the other, top down.
        if (engine::RectTransform* rect = item->Rect())
            rect->setAnchoredPosition({0.0f, -rect->sizeDelta().y * static_cast<float>(items.size())});
        item->Init(*currency);
        // Added after it has been placed, because the size of items served as the row's own index:
        // with rows 100 high, the first stands at 0, the second at -100 and the third at -200.
        items.emplace_back(item);
    }
    Select(0);
}

// An index out of range is ignored and leaves selectedItemId as it was, so Select(0) is harmless
// on an empty list. The row selected before is not deselected here; MoveSelection does that
// itself.
void InventoryUIPage::Select(int index) {
    if (index < 0 || index >= static_cast<int>(items.size())) return;
    selectedItemId = index;
    if (InventoryUIItem* item = items[static_cast<std::size_t>(index)].get()) item->OnSelect();
}

void InventoryUIPage::CheckIfEmpty() {
    // none_of is true for an empty range, so a page with no rows counts as empty, as does one
    // whose rows are all inactive or destroyed.
    const bool empty = std::none_of(items.begin(), items.end(), [](const engine::Ref<InventoryUIItem>& item) {
        return item && item->gameObject()->activeSelf();
    });
    if (emptyInventoryPanel) emptyInventoryPanel->SetActive(empty);
    if (sellAllButton) sellAllButton->gameObject()->SetActive(!empty);
}

void InventoryUIPage::Show() {
    if (!panelRect) return;
    TweenExtensions::KillActive(panelTween);
    const engine::Vector2 position = panelRect->anchoredPosition();
    // Put back to the hidden height first, so each opening plays the full slide even if the last
    // one was cut off halfway.
    panelRect->setAnchoredPosition({position.x, panelHiddenY});
    panelTween = RectTransformTweenCases::DOAnchoredPosition(panelRect.get(), engine::Vector2(position.x, panelShownY),
                                                             kAnimationDuration)
                     ->SetEasing(Ease::Type::SineOut);
}

void InventoryUIPage::ActivateTutorial() {
    if (tutorialObject) tutorialObject->SetActive(true);
}

void InventoryUIPage::OnFrame() {
    if (!isPageDisplayed || Control::InputType() != InputType::Gamepad) return;
    if (GamepadControl::WasButtonPressedThisFrame(GamepadButtonType::B)) {
        // The close handler does not run inside this call: ClickButton presses on the next frame
        // and clicks after its delay. The tags change at once, and the return keeps the D-pad from
        // moving the selection in the same frame.
        UIExtensions::ClickButton(closeButton.get());
        UIGamepadButton::DisableAllTags();
        UIGamepadButton::EnableTag(UIGamepadButtonTag::Game);
        return;
    }
    if (GamepadControl::WasButtonPressedThisFrame(GamepadButtonType::DDown)) MoveSelection(1);
    if (GamepadControl::WasButtonPressedThisFrame(GamepadButtonType::DUp)) MoveSelection(-1);
}

void InventoryUIPage::MoveSelection(int step) {
    const int next = selectedItemId + step;
    // The selection stops at both ends and does not wrap: with three rows and index 2 selected, a
    // step of 1 gives 3 and is refused. Checking before OnDeselect keeps the current row selected
    // in that case.
    if (next < 0 || next >= static_cast<int>(items.size())) return;
    if (InventoryUIItem* item = items[static_cast<std::size_t>(selectedItemId)].get()) item->OnDeselect();
    Select(next);
    InventoryUIItem* item = items[static_cast<std::size_t>(next)].get();
    if (item != nullptr && scrollRect) {
        TweenExtensions::KillActive(scrollCase);
        scrollCase = TweenExtensions::DoSnapTargetTop(scrollRect.get(), item->Rect(), kScrollDuration);
    }
}

void InventoryUIPage::OnCloseButtonClicked() {
    UIController::HidePage<InventoryUIPage>();
    PageFeedback::ButtonPressed();
}

void InventoryUIPage::OnSellAllButtonClicked() {
    if (tutorialObject) tutorialObject->SetActive(false);
    // With no rows there is neither feedback nor payment, though the tutorial object has already
    // been hidden.
    if (items.empty()) return;
    PageFeedback::ButtonPressed();
    const std::int32_t money = CalculateAllMoney();
    CurrenciesController::Add(CurrencyType::Coins, money);
    engine::Log::Info("[InventoryUIPage]: sold everything for " + std::to_string(money) + " coins");
    RemoveAllCurrencies();
}

void InventoryUIPage::OnSellAllAdButtonClicked() {
    engine::Log::Warning(kMonetizationMissing);
    const std::int32_t money = CalculateAllMoney() * kAdMoneyMultiplier;
    CurrenciesController::Add(CurrencyType::Coins, money);
    engine::Log::Info("[InventoryUIPage]: sold everything for " + std::to_string(money) + " coins");
    RemoveAllCurrencies();
}

std::int32_t InventoryUIPage::CalculateAllMoney() {
    // Rows that are gone or inactive are dropped from items for good, so RemoveAllCurrencies later
    // zeroes only currencies that had a row priced here.
    std::erase_if(items,
                  [](const engine::Ref<InventoryUIItem>& item) { return !item || !item->gameObject()->activeSelf(); });
    // Summed in 64 bits because one product can pass the 32-bit range: 50,000 units at a rate of
    // 50,000 make 2,500,000,000, which the clamp below turns into 2,147,483,647. The whole balance
    // counts, whatever the row's slider says.
    std::int64_t money = 0;
    for (const engine::Ref<InventoryUIItem>& item : items) {
        const Currency* currency = item->Currency();
        if (currency == nullptr) continue;
        money += static_cast<std::int64_t>(std::max(currency->Amount(), 0)) * currency->Data().MoneyConversionRate();
    }
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(money, 0, INT32_MAX));
}

void InventoryUIPage::RemoveAllCurrencies() {
    for (const engine::Ref<InventoryUIItem>& item : items) {
        if (!item) continue;
        // The type is empty on a row that has not been through Init, and there is then no balance
        // to clear.
        if (std::optional<CurrencyType> type = item->CurrencyType()) CurrenciesController::Set(*type, 0);
        item->OnDeselect();
        item->gameObject()->SetActive(false);
    }
    items.clear();
    CheckIfEmpty();
}

void InventoryUIPage::OnCurrencyPanelDisabled(InventoryUIItem* item) {
    if (item != nullptr) item->OnDeselect();
    std::erase_if(items, [item](const engine::Ref<InventoryUIItem>& row) { return !row || row.get() == item; });
    // Keeps the index inside the shortened list: with three rows and index 2 selected, losing one
    // gives min(2, 1) = 1. When the last row goes the result is -1, which is turned back into 0
    // below.
    selectedItemId = std::min(selectedItemId, static_cast<int>(items.size()) - 1);
    if (selectedItemId >= 0)
        Select(selectedItemId);
    else
        selectedItemId = 0;
    CheckIfEmpty();
}

}  // namespace Veltrane
