#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/core/currencies/CurrencyType.h"
#include "game/core/save/SaveRecord.h"
#include "game/player/InventorySave.h"

namespace Veltrane {

class PlayerBehavior;

// What the player carries of the inventory kinds (the currencies whose data
// has useInventory) and the limit on it. The amounts stay in the currency
// store; the inventory only counts them and refuses what does not fit.
class PlayerInventory {
public:
    // The current capacity stage's limit.
    using CapacitySource = std::function<std::int32_t()>;
    // The limit while no capacity upgrade is registered.
    static constexpr std::int32_t kCapacityWithoutUpgrade = 20;

    PlayerInventory() = default;
    PlayerInventory(const PlayerInventory&) = delete;
    PlayerInventory& operator=(const PlayerInventory&) = delete;
    ~PlayerInventory() { Unload(); }

    // The limit follows the registered capacity upgrade unless a source is given.
    void Initialise(PlayerBehavior* player, CapacitySource capacitySource = {});
    // Lets go of every subscription; safe to call twice.
    void Unload();

    void RecalculateCapacity();
    void RecalculateUpgrade();
    // The capacity upgrade moved to another stage: a new limit, the old count.
    void OnCapacityUpgraded();

    bool IsFull() const { return currentCapacity >= maxCapacity; }

    // Adds what fits and leaves the rest in `amount`; true when anything (or,
    // for an advert reward, everything) was added.
    bool TryToAdd(CurrencyType type, std::int32_t& amount, bool adsReward);
    // All or nothing.
    bool TryToAddAll(CurrencyType type, std::int32_t amount, bool adsReward);

    // The player's reaction to a recount: a full inventory takes the carried
    // kinds out of the kinds the player accepts; one that is no longer full
    // appends them again, in the kinds' declared order. Kinds the store does
    // not know are skipped.
    static void UpdateAcceptedKinds(bool isFull, bool& wasFull, std::vector<CurrencyType>& acceptedKinds);

    std::int32_t MaxCapacity() const { return maxCapacity; }
    std::int32_t CurrentCapacity() const { return currentCapacity; }
    Veltrane::InventorySave* InventorySave() const { return inventorySave.get(); }
    const std::vector<CurrencyType>& Currencies() const { return currencies; }

    // Raised after every recount and every capacity upgrade.
    engine::Event<> CapacityChanged;

private:
    // False, with the log line, for a kind the store lacks or one that is not carried.
    static bool IsInventoryKind(CurrencyType type);

    std::int32_t maxCapacity = 0;
    std::int32_t currentCapacity = 0;
    std::vector<CurrencyType> currencies;
    std::vector<engine::Subscription> currencySubscriptions;
    engine::Subscription upgradeSubscription;
    CapacitySource capacitySource;
    engine::Ref<PlayerBehavior> playerBehavior;
    SaveRecord<Veltrane::InventorySave> inventorySave;
};

}  // namespace Veltrane
