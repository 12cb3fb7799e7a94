#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Ref.h"
#include "game/core/currencies/CurrencyType.h"
#include "game/core/utils/SimpleCallback.h"
#include "game/resources/ResourcesList.h"

namespace Veltrane {

class HelperBehavior;

// What a worker carries: one slot per currency, each with its own ceiling
// (the inventory's total unless an override names the kind), and a total
// that no addition may push past.
class HelperInventory {
public:
    struct CapacityOverride {
        CurrencyType currencyType = CurrencyType::Coins;
        std::int32_t maxCapacity = 0;
    };

    class Slot {
    public:
        Slot(HelperInventory* owner, CurrencyType type, std::int32_t maxCapacity)
            : owner(owner), currencyType(type), maxCapacity(maxCapacity) {}

        CurrencyType Type() const { return currencyType; }
        std::int32_t Amount() const { return amount; }
        std::int32_t MaxCapacity() const { return maxCapacity; }
        void Add(std::int32_t value, bool clampToMax);
        void Set(std::int32_t value, bool clampToMax);
        void Substract(std::int32_t value);
        void SetMaxCapacity(std::int32_t value) { maxCapacity = value; }
        void Clear() { Set(0, false); }
        bool HasEnough(std::int32_t value) const { return amount >= value; }

    private:
        void Clamp(bool clampToMax);

        HelperInventory* owner;
        CurrencyType currencyType;
        std::int32_t maxCapacity;
        std::int32_t amount = 0;
    };

    static constexpr const char* kMissingCurrencyError = "[Inventory]: Currency type - {0} is missing!";

    // Set on the worker.
    std::int32_t maxCapacity = 0;
    std::vector<CapacityOverride> capacityOverrides;

    void Initialise(HelperBehavior* worker);
    void Unload() {}

    std::int32_t MaxCapacity() const { return maxCapacity; }
    std::int32_t CurrentCapacity() const { return currentCapacity; }
    bool IsFull() const { return currentCapacity >= maxCapacity; }

    // All of `amount` or nothing against the total; an accepted amount is
    // then cut to the slot's own ceiling (the rest is lost). With
    // ignoreMaxCapacity neither limit applies.
    bool TryToAdd(CurrencyType type, std::int32_t amount, bool ignoreMaxCapacity);
    bool HasResource(CurrencyType type, std::int32_t amount) const;
    // At least one unit of some listed kind.
    bool HasResource(const std::vector<CurrencyType>& kinds) const;
    bool HasResource(const ResourcesList& list) const;
    std::int32_t GetResourceCount(CurrencyType type) const;
    Slot* GetResource(CurrencyType type);
    const Slot* GetResource(CurrencyType type) const;
    void RecalculateCapacity();

    SimpleCallback OnCapacityChanged;

private:
    engine::Ref<HelperBehavior> helperBehavior;
    std::vector<Slot> currencySlots;
    std::map<CurrencyType, std::size_t> currencySlotsLink;
    std::int32_t currentCapacity = 0;
};

}  // namespace Veltrane
