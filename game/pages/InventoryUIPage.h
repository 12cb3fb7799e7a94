/*
 * Holds the state behind a list of sellable rows: which currencies qualify, which rows are on show
 * and which one is selected. The currencies are listed by Initialise, while the rows are rebuilt
 * on each opening and become fewer as they are sold. Pool and TweenCase need only forward
 * declarations, because the page holds them through shared pointers.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/currencies/CurrencyType.h"
#include "game/core/ui/UIPage.h"
#include "game/pages/InventoryUIItem.h"

namespace Veltrane {

class Pool;
class TweenCase;

// The inventory page: one row per carried resource the player holds, each
// sold for coins on its own, or all at once.
class InventoryUIPage : public UIPage {
public:
    static constexpr const char* kPoolName = "Inventory UI Item";
    static constexpr float kAnimationDuration = 0.3f;
    static constexpr float kScrollDuration = 0.2f;
    static constexpr std::int32_t kAdMoneyMultiplier = 3;
    static constexpr const char* kMonetizationMissing = "Monetization module is missing!";

    // The page that last woke or was initialised; null after Reset or once that page is destroyed.
    static engine::Ref<InventoryUIPage> instance;

    // Set on the page (scene data).
    engine::Ref<engine::RectTransform> panelRect;
    // Anchored heights between which the panel slides.
    float panelHiddenY = -1500.0f;
    float panelShownY = 0.0f;
    engine::Ref<engine::GameObject> tutorialObject;
    engine::Ref<engine::GameObject> emptyInventoryPanel;
    engine::Ref<engine::ObjectTemplate> itemPrefab;
    engine::Ref<engine::Transform> itemsParent;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Button> sellAllButton;
    engine::Ref<engine::Button> sellAllAdButton;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::RectTransform> content;

    const std::vector<CurrencyType>& Currencies() const { return currencies; }
    const std::vector<engine::Ref<InventoryUIItem>>& Items() const { return items; }
    int SelectedItemId() const { return selectedItemId; }

    void Initialise() override;
    void PlayShowAnimation() override;
    void PlayHideAnimation() override;

    void InitData();
    void CheckIfEmpty();
    void Show();
    void ActivateTutorial();
    void OnCloseButtonClicked();
    void OnSellAllButtonClicked();
    void OnSellAllAdButtonClicked();
    std::int32_t CalculateAllMoney();
    void RemoveAllCurrencies();
    // Takes the given row out of the list and selects a remaining one. With null, only rows
    // already destroyed are removed.
    void OnCurrencyPanelDisabled(InventoryUIItem* item);

    static void Reset();

protected:
    void OnWake() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    void Select(int index);
    void MoveSelection(int step);
    void ClearRows();

    std::shared_ptr<Pool> itemsPool;
    // Types and not pointers: InitData looks up each Currency afresh.
    std::vector<CurrencyType> currencies;
    std::vector<engine::Ref<InventoryUIItem>> items;
    // An index into items, not into currencies. If the second of three currencies is not held,
    // index 1 is the row of the third.
    int selectedItemId = 0;
    // Kept so that a new slide can stop the one still running.
    std::shared_ptr<TweenCase> panelTween;
    std::shared_ptr<TweenCase> scrollCase;
};

}  // namespace Veltrane
