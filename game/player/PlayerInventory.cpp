/*
 * Counts what the player carries against a limit and gates additions to the currency store.
 * Initialise subscribes to the carried currencies and to upgrades, so a change in either refreshes
 * the count or the limit and raises CapacityChanged. The TryToAdd methods check the kind, compare
 * with the cached count and limit, write to the store and recount. Those cached numbers are
 * meaningful only after Initialise has run.
 */
#include "game/player/PlayerInventory.h"

#include <algorithm>
#include <utility>

#include "engine/platform/Log.h"
#include "game/core/currencies/CurrenciesController.h"
#include "game/core/save/SaveController.h"
#include "game/player/PlayerBehavior.h"
#include "game/resources/Resource.h"
#include "game/upgrades/CapacityUpgrade.h"
#include "game/upgrades/GlobalUpgradesController.h"
#include "game/upgrades/GlobalUpgradesEventsHandler.h"

namespace Veltrane {

namespace {

// The registered capacity upgrade's current stage; without one (the look-up
// logs it) the player still carries the limit it starts with.
PlayerInventory::CapacitySource RegisteredCapacity() {
    engine::Ref<CapacityUpgrade> upgrade =
        GlobalUpgradesController::GetUpgrade<CapacityUpgrade>(GlobalUpgradeType::Capacity);
    // The stage is looked up on each call, not once here, so the same source gives the new limit
    // after an upgrade. The Ref is tested each time because the upgrade may be gone by then.
    return [upgrade] {
        CapacityUpgrade* current = upgrade.get();
        const CapacityUpgrade::Stage* stage = current != nullptr ? current->GetCurrentStage() : nullptr;
        return stage != nullptr ? stage->capacity : PlayerInventory::kCapacityWithoutUpgrade;
    };
}

}  // namespace

void PlayerInventory::Initialise(PlayerBehavior* player, CapacitySource source) {
    // Drops the subscriptions of an earlier call, which would otherwise stay active beside the new
    // ones and list each currency twice.
    Unload();
    playerBehavior = player;
    capacitySource = source ? std::move(source) : RegisteredCapacity();
    inventorySave = SaveRecord<Veltrane::InventorySave>(Veltrane::InventorySave::kSaveKey);
    inventorySave.get();  // made on first use
    for (Currency& currency : CurrenciesController::Currencies()) {
        if (!currency.Data().UseInventory()) continue;
        // The kind and its subscription are pushed together, so equal indexes belong together;
        // Unload relies on that pairing.
        currencies.push_back(currency.CurrencyType());
        currencySubscriptions.push_back(currency.OnCurrencyChanged.Add([this](Currency& changed, std::int32_t) {
            if (changed.Data().UseInventory()) RecalculateCapacity();
        }));
    }
    upgradeSubscription =
        GlobalUpgradesEventsHandler::OnUpgraded.Add([this](GlobalUpgradeType type, AbstactGlobalUpgrade*) {
            if (type == GlobalUpgradeType::Capacity) OnCapacityUpgraded();
        });
    // The limit comes before the count, because the recount raises CapacityChanged and listeners
    // may ask IsFull at once.
    RecalculateUpgrade();
    RecalculateCapacity();
}

void PlayerInventory::Unload() {
    // Needs both lists intact, so they are cleared only after the loop. A currency no longer in
    // the store is passed over.
    for (std::size_t i = 0; i < currencySubscriptions.size() && i < currencies.size(); ++i)
        if (Currency* currency = CurrenciesController::GetCurrency(currencies[i]))
            currency->OnCurrencyChanged.Remove(currencySubscriptions[i]);
    currencySubscriptions.clear();
    currencies.clear();
    // The exchange leaves an empty subscription behind, so a second Unload does not remove the
    // same one again.
    GlobalUpgradesEventsHandler::OnUpgraded.Remove(std::exchange(upgradeSubscription, {}));
}

// Sums the store afresh instead of adding differences, so the count cannot drift. The event is
// raised even when the total comes out the same.
void PlayerInventory::RecalculateCapacity() {
    std::int32_t sum = 0;
    for (CurrencyType type : currencies) sum = WrappingAdd(sum, CurrenciesController::Get(type));
    currentCapacity = sum;
    CapacityChanged.Invoke();
}

void PlayerInventory::RecalculateUpgrade() {
    maxCapacity = capacitySource ? capacitySource() : kCapacityWithoutUpgrade;
}

void PlayerInventory::OnCapacityUpgraded() {
    RecalculateUpgrade();
    CapacityChanged.Invoke();
}

bool PlayerInventory::IsInventoryKind(CurrencyType type) {
    // Searched here rather than through GetCurrency, which would log its own error.
    const Currency* currency = nullptr;
    for (const Currency& candidate : CurrenciesController::Currencies())
        if (candidate.CurrencyType() == type) currency = &candidate;
    if (currency == nullptr) {
        engine::Log::Error("[Inventory]: Currency type - " + ToString(type) + " is missing!");
        return false;
    }
    if (!currency->Data().UseInventory()) {
        engine::Log::Error("[Inventory]: For non-inventory currencies use default CurrenciesController methods!");
        return false;
    }
    return true;
}

void PlayerInventory::UpdateAcceptedKinds(bool isFull, bool& wasFull, std::vector<CurrencyType>& acceptedKinds) {
    auto isCarried = [](CurrencyType type) {
        for (const Currency& currency : CurrenciesController::Currencies())
            if (currency.CurrencyType() == type) return currency.Data().UseInventory();
        return false;
    };
    // Acts only on the change between full and not full, which wasFull carries from call to call.
    // Repeated calls in the same state leave the list alone.
    if (isFull && !wasFull) {
        std::erase_if(acceptedKinds, isCarried);
        wasFull = true;
    } else if (!isFull && wasFull) {
        // Kinds still in the list are not added twice, and carried kinds that were taken out
        // return at the end, behind those that stayed.
        for (CurrencyType type : kAllCurrencyTypes)
            if (isCarried(type) && std::find(acceptedKinds.begin(), acceptedKinds.end(), type) == acceptedKinds.end())
                acceptedKinds.push_back(type);
        wasFull = false;
    }
}

bool PlayerInventory::TryToAdd(CurrencyType type, std::int32_t& amount, bool adsReward) {
    if (!IsInventoryKind(type)) return false;
    // The sum is made in 64 bits so that a large amount cannot overflow and appear to fit. An
    // advert reward skips the limit and may leave the count above it.
    if (adsReward || static_cast<std::int64_t>(amount) + currentCapacity <= maxCapacity) {
        CurrenciesController::Add(type, amount);
        amount = 0;
        RecalculateCapacity();
        return true;
    }
    // With a limit of 20, a count of 17 and an amount of 5, the free room is 3: three are added
    // and two stay in amount. A count of 25 gives -5, and nothing is added.
    const std::int64_t freeUnits = static_cast<std::int64_t>(maxCapacity) - currentCapacity;
    if (freeUnits < 1) return false;
    // The narrowing loses nothing: the whole amount did not fit, so the free room is smaller than
    // amount, itself a 32-bit value.
    const auto added = static_cast<std::int32_t>(freeUnits);
    CurrenciesController::Add(type, added);
    amount -= added;
    RecalculateCapacity();
    return true;
}

bool PlayerInventory::TryToAddAll(CurrencyType type, std::int32_t amount, bool adsReward) {
    if (!IsInventoryKind(type)) return false;
    // At 17 of 20, an amount of 3 is taken whole and an amount of 4 is refused whole, with the
    // store untouched.
    if (!adsReward && static_cast<std::int64_t>(amount) + currentCapacity > maxCapacity) return false;
    CurrenciesController::Add(type, amount);
    RecalculateCapacity();
    return true;
}

}  // namespace Veltrane
