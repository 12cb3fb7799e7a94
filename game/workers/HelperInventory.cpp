/*
 * Keeps a worker's carried amounts in a vector of slots, with a map from currency to slot index.
 * Initialise rebuilds both and has to run before additions, which fail for a kind without a slot.
 * A slot change makes the owner sum its total again, and TryToAdd checks new amounts against that
 * total. Listeners hear of Initialise and of accepted additions, but not of changes made directly
 * on a slot.
 */
#include "game/workers/HelperInventory.h"

#include <algorithm>
#include <span>

#include "engine/platform/Log.h"
#include "game/core/currencies/CurrenciesController.h"
#include "game/core/currencies/Currency.h"
#include "game/workers/HelperBehavior.h"

namespace Veltrane {

void HelperInventory::Slot::Add(std::int32_t value, bool clampToMax) { Set(amount + value, clampToMax); }

void HelperInventory::Slot::Set(std::int32_t value, bool clampToMax) {
    amount = value;
    Clamp(clampToMax);
    owner->RecalculateCapacity();
}

void HelperInventory::Slot::Substract(std::int32_t value) {
    // Taking more than is held empties the slot without reporting the shortfall: 5 minus 8 leaves
    // 0.
    amount = std::max(amount - value, 0);
    owner->RecalculateCapacity();
}

void HelperInventory::Slot::Clamp(bool clampToMax) {
    // std::clamp needs an upper bound no lower than its lower one, so a negative ceiling is
    // treated as 0.
    if (clampToMax) amount = std::clamp(amount, 0, std::max(maxCapacity, 0));
}

void HelperInventory::Initialise(HelperBehavior* worker) {
    helperBehavior = worker;
    currencySlots.clear();
    currencySlotsLink.clear();
    std::vector<CurrencyType> kinds;
    for (const Currency& currency : CurrenciesController::Currencies()) kinds.push_back(currency.CurrencyType());
    // With no currencies listed, the slots are built from the full set of kinds instead.
    if (kinds.empty()) kinds.assign(kAllCurrencyTypes.begin(), kAllCurrencyTypes.end());
    currencySlots.reserve(kinds.size());
    for (CurrencyType kind : kinds) {
        std::int32_t slotCapacity = maxCapacity;
        auto found = std::find_if(capacityOverrides.begin(), capacityOverrides.end(),
                                  [kind](const CapacityOverride& o) { return o.currencyType == kind; });
        // The first matching override replaces the default ceiling, even when it is higher than
        // the inventory's total.
        if (found != capacityOverrides.end()) slotCapacity = found->maxCapacity;
        // The size before the append is the index of the new slot.
        currencySlotsLink[kind] = currencySlots.size();
        currencySlots.emplace_back(this, kind, slotCapacity);
    }
    RecalculateCapacity();
    OnCapacityChanged.Invoke();
}

bool HelperInventory::TryToAdd(CurrencyType type, std::int32_t amount, bool ignoreMaxCapacity) {
    Slot* slot = GetResource(type);
    if (slot == nullptr) {
        engine::Log::Error(std::string("[Inventory]: Currency type - ") + ToString(type) + " is missing!");
        return false;
    }
    // With a total limit of 10 and 7 carried, adding 4 is refused and adding 3 passes. If that
    // slot holds 4 of at most 5, it ends at 5 and the call still returns true.
    if (!ignoreMaxCapacity && currentCapacity + amount > maxCapacity) return false;
    slot->Add(amount, !ignoreMaxCapacity);
    OnCapacityChanged.Invoke();
    return true;
}

bool HelperInventory::HasResource(CurrencyType type, std::int32_t amount) const {
    const Slot* slot = GetResource(type);
    return slot != nullptr && slot->HasEnough(amount);
}

bool HelperInventory::HasResource(const std::vector<CurrencyType>& kinds) const {
    return std::any_of(kinds.begin(), kinds.end(), [this](CurrencyType kind) { return HasResource(kind, 1); });
}

bool HelperInventory::HasResource(const ResourcesList& list) const {
    return std::any_of(list.begin(), list.end(),
                       [this](const Resource& resource) { return HasResource(resource.currency, 1); });
}

std::int32_t HelperInventory::GetResourceCount(CurrencyType type) const {
    const Slot* slot = GetResource(type);
    return slot != nullptr ? slot->Amount() : 0;
}

HelperInventory::Slot* HelperInventory::GetResource(CurrencyType type) {
    auto found = currencySlotsLink.find(type);
    return found != currencySlotsLink.end() ? &currencySlots[found->second] : nullptr;
}

const HelperInventory::Slot* HelperInventory::GetResource(CurrencyType type) const {
    auto found = currencySlotsLink.find(type);
    return found != currencySlotsLink.end() ? &currencySlots[found->second] : nullptr;
}

void HelperInventory::RecalculateCapacity() {
    currentCapacity = 0;
    // Summing the stored amounts afresh keeps the total right after clamping, where the change
    // differs from the amount requested.
    for (const Slot& slot : currencySlots) currentCapacity += slot.Amount();
}

}  // namespace Veltrane
