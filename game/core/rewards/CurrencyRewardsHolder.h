#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "game/core/currencies/CurrencyPrice.h"
#include "game/core/currencies/UICurrencyButton.h"
#include "game/core/rewards/RewardsHolder.h"

namespace Veltrane {

class SimpleBoolSave;

// An offer on a store screen: its rewards are bought with a currency through
// a price button, and the purchase is remembered.
class CurrencyRewardsHolder : public RewardsHolder {
public:
    static constexpr const char* kSavePrefix = "CurrencyProduct_";

    // Set on the offer (scene data).
    std::string rewardID;
    engine::Ref<UICurrencyButton> currencyButton;
    CurrencyPrice price;
    bool disableAfterPurchase = false;

    bool IsPurchased() const;

protected:
    void OnWake() override;
    void OnDestroy() override;

private:
    // The button has already taken the price.
    void OnPurchased();

    SimpleBoolSave* save = nullptr;
};

}  // namespace Veltrane
