/*
 * Keeps a map from currency type to its panel and updates it as amounts change. Initialise enters
 * the scene's panels first, fills the gaps from the pool, then subscribes to changes. From there
 * OnCurrencyChanged redraws a panel, asks ActivateCurrency for a missing one, or starts the
 * countdown that ends with the entry's removal. CurrenciesController must be initialised before
 * this Initialise, which looks up the static panels' currencies there.
 */
#include "game/core/currencies/CurrenciesUIController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/platform/Log.h"
#include "game/core/currencies/CurrenciesController.h"
#include "game/core/pools/Pool.h"
#include "game/core/pools/PoolSettings.h"

namespace Veltrane {

namespace {

// Money and food have their own counters elsewhere on the page.
bool NeverPooled(CurrencyType type) { return type == CurrencyType::Coins || type == CurrencyType::Berries; }

}  // namespace

void CurrenciesUIController::Initialise(std::span<Currency> currencies) {
    // Initialise may run again on the same component; dropping the old handlers first keeps a
    // change from being handled twice.
    Unsubscribe();
    // Built once and kept by later calls; it starts with one copy and grows. Without panelObject
    // there is no pool, and only static panels can appear.
    if (!panelPool && panelObject)
        panelPool = std::make_shared<Pool>(PoolSettings(kPoolName, panelObject.get(), 1, true, parentTrasnform.get()));

    for (StaticCurrencyUI& entry : staticPanels) {
        if (entry.CurrencyType == CurrencyType::Berries || !entry.CurrencyPanel) continue;
        Currency* currency = CurrenciesController::GetCurrency(entry.CurrencyType);
        if (currency == nullptr) continue;
        entry.CurrencyPanel->Initialise(*currency);
        entry.CurrencyPanel->Show();
        // Entered before the pooled pass, so a type with a scene panel does not get a second one
        // from the pool.
        activePanelsUI[entry.CurrencyType] = entry.CurrencyPanel;
    }

    for (Currency& currency : currencies) {
        const CurrencyType type = currency.CurrencyType();
        if (activePanelsUI.contains(type) || NeverPooled(type)) continue;
        // Zero or negative stock gets no panel at the start unless the currency is always
        // displayed.
        if (!currency.Data().DisplayAlways() && currency.Amount() < 1) continue;
        if (CurrencyUI* panel = TakePooledPanel(currency)) Register(type, panel);
    }

    for (Currency& currency : currencies) {
        // Coins is subscribed although it is never pooled, because a static panel may show it;
        // Berries gets neither kind here.
        if (currency.CurrencyType() == CurrencyType::Berries) continue;
        subscriptions.push_back(currency.OnCurrencyChanged.Add(
            this, [this](Currency& changed, std::int32_t difference) { OnCurrencyChanged(changed, difference); }));
    }
}

CurrencyUI* CurrenciesUIController::TakePooledPanel(Currency& currency) {
    if (!panelPool) return nullptr;
    engine::GameObject* object = panelPool->GetPooledObject(false);
    if (object == nullptr) return nullptr;
    engine::Transform* transform = object->transform();
    transform->SetParent(parentTrasnform.get(), false);
    // A reused panel may still carry an older pose, so it is put back to the parent's origin,
    // unrotated and unscaled.
    transform->setLocalPosition(engine::Vector3(0.0f, 0.0f, 0.0f));
    transform->setLocalRotation(engine::Quaternion::identity());
    transform->setLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
    transform->SetAsLastSibling();
    object->SetActive(true);
    auto* panel = object->GetComponent<CurrencyUI>();
    if (panel == nullptr) return nullptr;
    // Initialise makes the panel transparent and Show fades it in, so the order matters.
    panel->Initialise(currency);
    panel->Show();
    return panel;
}

// Works from the current amount, not the difference, so a Set, which sends 0, is shown as well.
void CurrenciesUIController::OnCurrencyChanged(Currency& currency, std::int32_t /*difference*/) {
    const CurrencyType type = currency.CurrencyType();
    CurrencyUI* panel = RegisteredPanel(type);
    if (panel == nullptr) {
        // Nothing to show for a currency that has nothing: a zero change must
        // not bring up a "0" panel.
        if (currency.Amount() != 0 || currency.Data().DisplayAlways()) ActivateCurrency(type);
        return;
    }
    panel->Redraw();
    if (currency.Amount() != 0) {
        // Stock came back before the 5 seconds ran out: the countdown stops and the panel stays.
        panel->KillDisable();
    } else if (!currency.Data().DisplayAlways()) {
        // Both references are tested when the countdown ends, since the strip or the panel may be
        // gone by then.
        engine::Ref<CurrenciesUIController> self = this;
        engine::Ref<CurrencyUI> hidden = panel;
        panel->DisableAfter(DISALBE_PANEL_IN_SECONDS, [self, type, hidden] {
            if (!self) return;
            // Only this panel's own entry goes: a newer panel of the type stays.
            auto found = self->activePanelsUI.find(type);
            if (found == self->activePanelsUI.end() || found->second.get() != hidden.get()) return;
            self->activePanelsUI.erase(found);
            engine::Log::Info("[CurrenciesUIController]: the " + ToString(type) + " panel leaves the strip");
        });
    }
}

CurrencyUI* CurrenciesUIController::ActivateCurrency(CurrencyType type) {
    if (CurrencyUI* panel = RegisteredPanel(type)) {
        Currency* currency = panel->Currency();
        // A panel at 0 may be counting down; a request cancels that, and the panel then stays
        // until another change leaves it at 0. Always-displayed panels get no countdown from this
        // class, so a redraw is enough.
        if (currency == nullptr || !currency->Data().DisplayAlways()) {
            panel->KillDisable();
            panel->ShowImmediately();
        }
        panel->Redraw();
        return panel;
    }
    if (IsHidden(type) || NeverPooled(type)) return nullptr;
    Currency* currency = CurrenciesController::GetCurrency(type);
    if (currency == nullptr) return nullptr;
    CurrencyUI* panel = TakePooledPanel(*currency);
    if (panel != nullptr) Register(type, panel);
    return panel;
}

CurrencyUI* CurrenciesUIController::GetCurrencyUI(CurrencyType type) {
    // A registered panel is returned as it is, with any countdown still running. The result can
    // still be none, for example for a hidden type without a panel.
    if (CurrencyUI* panel = RegisteredPanel(type)) return panel;
    return ActivateCurrency(type);
}

void CurrenciesUIController::ActivateAllExistingCurrencies() {
    for (Currency& currency : CurrenciesController::Currencies())
        if (currency.Amount() >= 1 || currency.Data().DisplayAlways()) ActivateCurrency(currency.CurrencyType());
}

void CurrenciesUIController::DisableCurrency(CurrencyType type) {
    // Recorded even when no panel exists, so that a later ActivateCurrency refuses the type.
    if (!IsHidden(type)) currenciesToHide.push_back(type);
    CurrencyUI* panel = RegisteredPanel(type);
    if (panel == nullptr) return;
    Currency* currency = panel->Currency();
    if (currency != nullptr && currency->Data().DisplayAlways()) return;
    // Without this the countdown would still run out and hide the panel a second time.
    panel->KillDisable();
    panel->Hide();
    activePanelsUI.erase(type);
}

void CurrenciesUIController::Register(CurrencyType type, CurrencyUI* panel) {
    activePanelsUI[type] = panel;
    engine::Log::Info("[CurrenciesUIController]: the " + ToString(type) + " panel joins the strip");
}

CurrencyUI* CurrenciesUIController::RegisteredPanel(CurrencyType type) const {
    auto found = activePanelsUI.find(type);
    return found != activePanelsUI.end() ? found->second.get() : nullptr;
}

bool CurrenciesUIController::IsHidden(CurrencyType type) const {
    return std::find(currenciesToHide.begin(), currenciesToHide.end(), type) != currenciesToHide.end();
}

void CurrenciesUIController::Unsubscribe() {
    // Removal goes by owner, matching the this passed to Add.
    for (Currency& currency : CurrenciesController::Currencies()) currency.OnCurrencyChanged.RemoveOwner(this);
    subscriptions.clear();
}

// The handlers capture a plain this, so they must go before the component does.
void CurrenciesUIController::OnDestroy() { Unsubscribe(); }

}  // namespace Veltrane
