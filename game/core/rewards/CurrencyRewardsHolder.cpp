/*
 * Hides an offer that is already bought or no longer available, and otherwise connects its price
 * button to the granting of its rewards.
 */
#include "game/core/rewards/CurrencyRewardsHolder.h"

#include "engine/core/GameObject.h"
#include "game/core/save/SaveController.h"
#include "game/core/save/SimpleBoolSave.h"

namespace Veltrane {

bool CurrencyRewardsHolder::IsPurchased() const { return save != nullptr && save->Value(); }

void CurrencyRewardsHolder::OnWake() {
    InitialiseComponents();
    // Offers with the same rewardID share one record, and so one purchased state.
    save = SaveController::GetSaveObject<SimpleBoolSave>(kSavePrefix + rewardID);
    // Needs the list filled by InitialiseComponents.
    if ((disableAfterPurchase && IsPurchased()) || AnyRewardDisabled()) {
        gameObject()->SetActive(false);
        return;
    }
    UICurrencyButton* button = currencyButton.get();
    if (button == nullptr) return;
    button->Init(price.Price(), price.CurrencyType());
    button->Purchased.Add(this, [this] { OnPurchased(); });
}

void CurrencyRewardsHolder::OnDestroy() {
    if (UICurrencyButton* button = currencyButton.get()) button->Purchased.RemoveOwner(this);
}

void CurrencyRewardsHolder::OnPurchased() {
    ApplyRewards();
    // Recorded even when the offer stays visible, so IsPurchased holds for repeatable offers too.
    if (save != nullptr) save->SetValue(true);
    if (disableAfterPurchase) gameObject()->SetActive(false);
    SaveController::MarkAsSaveIsRequired();
}

}  // namespace Veltrane
