#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/currencies/CurrencyType.h"
#include "game/upgrades/IUpgrade.h"

namespace engine {
class Sprite;
}

namespace Veltrane {

class Currency;

// One row of the upgrades page: the upgrade's name, level, what the next
// stage gives and what it costs, with a buy button that looks enabled while
// the player can pay, and the ad button that grants the stage for free.
class UpgradeUIPanel : public engine::Component {
public:
    static constexpr std::string_view LEVEL = "LVL {0}";
    static constexpr float kUnaffordablePriceAlpha = 0.6f;

    // Set on the row template.
    engine::Ref<engine::Image> backgroundImage;
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Image> buttonImage;
    engine::Ref<engine::Button> upgradeButton;
    engine::Ref<engine::Button> adsButton;
    engine::Sprite* buttonActiveSprite = nullptr;
    engine::Sprite* buttonDisableSprite = nullptr;
    engine::Ref<engine::GameObject> adsButtonObject;
    engine::Ref<engine::GameObject> maxObject;
    engine::Ref<engine::Text> priceText;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> descriptionText;
    engine::Ref<engine::GameObject> outline;

    // Builds a row with its widgets under the parent (the page's row template).
    static UpgradeUIPanel* CreateRow(engine::Transform& parent, engine::Sprite* activeSprite,
                                     engine::Sprite* disabledSprite);

    void Initialise(IUpgrade* upgrade);
    void Redraw();
    void OnPurchaseButtonClicked();
    void OnPurchaseAdButtonClicked();
    // The row leaves the page: no more currency updates, no selection.
    void Disable();
    void OnSelect();
    void OnDeselect();

    IUpgrade* Upgrade() const { return upgrade; }
    bool IsSelected() const { return isSelected; }
    engine::CanvasGroup* CanvasGroup() const { return canvasGroup.get(); }
    // Whether the buy button shows its enabled look.
    bool IsBuyButtonActive() const;
    // The currency whose changes redraw the row (none while not listening).
    bool IsListening() const { return subscribedCurrency != nullptr; }
    CurrencyType ListenedCurrency() const { return listenedCurrency; }

protected:
    void OnWake() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    // The next stage's currency is the one charged, so its changes are the
    // ones that can flip the buy button's look.
    void ListenToNextStageCurrency();
    void StopListening();
    static void PlayButtonSound();

    IUpgrade* upgrade = nullptr;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::CanvasGroup> priceCanvasGroup;
    Currency* subscribedCurrency = nullptr;
    CurrencyType listenedCurrency = CurrencyType::Coins;
    engine::Subscription currencySubscription;
    bool isSelected = false;
    engine::Subscription inputChanged;
    bool followsInput = false;
};

}  // namespace Veltrane
