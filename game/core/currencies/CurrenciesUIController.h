#pragma once

#include <map>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/core/currencies/Currency.h"
#include "game/core/currencies/CurrencyType.h"
#include "game/core/currencies/CurrencyUI.h"

namespace Veltrane {

class Pool;

// The strip of currency panels on the in-game page: fixed panels placed in
// the scene, and pooled ones that appear once the player holds a currency and
// go 5 s after its amount falls to 0. Money and food (Coins, Berries) never
// get a pooled panel.
class CurrenciesUIController : public engine::Component {
public:
    static constexpr float DISALBE_PANEL_IN_SECONDS = 5.0f;
    static constexpr const char* kPoolName = "Currency Panel";

    struct StaticCurrencyUI {
        Veltrane::CurrencyType CurrencyType = Veltrane::CurrencyType::Coins;
        engine::Ref<CurrencyUI> CurrencyPanel;
    };

    // Set on the component (scene data).
    std::vector<StaticCurrencyUI> staticPanels;
    engine::Ref<engine::ObjectTemplate> panelObject;
    engine::Ref<engine::Transform> parentTrasnform;

    engine::Transform* PanelsParent() const { return parentTrasnform.get(); }

    void Initialise(std::span<Currency> currencies);
    CurrencyUI* ActivateCurrency(CurrencyType type);
    CurrencyUI* GetCurrencyUI(CurrencyType type);
    void ActivateAllExistingCurrencies();
    // The type never gets a panel again in this run.
    void DisableCurrency(CurrencyType type);

    // The registered panel of the type, none otherwise (no panel is made).
    CurrencyUI* RegisteredPanel(CurrencyType type) const;
    bool IsHidden(CurrencyType type) const;

protected:
    void OnDestroy() override;

private:
    void OnCurrencyChanged(Currency& currency, std::int32_t difference);
    CurrencyUI* TakePooledPanel(Currency& currency);
    // A pooled panel joins the strip (logged; static panels are not).
    void Register(CurrencyType type, CurrencyUI* panel);
    void Unsubscribe();

    std::shared_ptr<Pool> panelPool;
    std::map<CurrencyType, engine::Ref<CurrencyUI>> activePanelsUI;
    std::vector<CurrencyType> currenciesToHide;
    std::vector<engine::Subscription> subscriptions;
};

}  // namespace Veltrane
