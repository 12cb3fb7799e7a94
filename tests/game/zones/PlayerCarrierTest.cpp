/*
 * Checks how much a player takes from a giver of wood when its carrying capacity is limited. The
 * fixture loads a world with a trigger zone linked to a fake giver, and the test puts the player
 * inside it. Units in flight count against the free room until they arrive, so the limit has to
 * hold both during the flights and after them.
 */
#include <gtest/gtest.h>

#include <limits>

#include "content/ProjectLayers.h"
#include "content/game/ResourceTemplates.h"
#include "engine/physics/BoxCollider.h"
#include "game/core/currencies/CurrenciesController.h"
#include "game/zones/ResourceGivingPointBehavior.h"
#include "tests/game/player/PlayerFixture.h"
#include "tests/game/zones/ZonesFixture.h"

using namespace Veltrane;

namespace {

// The real player beside a storage-like giver of wood.
class PlayerCarrierTest : public testing_support::PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        content::ProjectLayers::Define();
        for (auto& currency : currencies.currencies) {
            // Coins are left out of the inventory, which is why their limit is the largest 32-bit
            // integer while Wood is bound by the capacity.
            if (currency.currencyType == CurrencyType::Coins) continue;
            currency.data.flyingResPrefab = content::ResourceTemplates::Get().Flying(currency.currencyType);
            currency.data.useInventory = true;
        }
        UseScripted();
        LoadWorld([this](content::WorldBuilder& world) {
            engine::GameObject* storage = engine::GameObject::Create("Storage", world.Root().transform());
            storage->transform()->setPosition({5.0f, 0.0f, 5.0f});
            auto* trigger = storage->AddComponent<engine::BoxCollider>();
            trigger->setIsTrigger(true);
            trigger->setSize({2.0f, 2.0f, 2.0f});
            trigger->setCenter({0.0f, 1.0f, 0.0f});
            zone = storage->AddComponent<ResourceGivingPointBehavior>();
            // Without a cooldown several units can be in flight at once, which the first half of
            // the test needs.
            zone->cooldown = 0.0f;
            giver = storage->AddComponent<FakeGiver>();
            giver->stock[CurrencyType::Wood] = 100;
            zone->SetResourceGiver(giver);
        });
    }

    ResourceGivingPointBehavior* zone = nullptr;
    FakeGiver* giver = nullptr;
};

TEST_F(PlayerCarrierTest, ThePlayerTakesCarriedKindsUpToItsFreeCapacityCountingWhatIsInFlight) {
    const std::int32_t capacity = Player().Inventory().MaxCapacity();
    EXPECT_EQ(Player().RequiredMaxAmount(CurrencyType::Coins), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(Player().RequiredMaxAmount(CurrencyType::Wood), capacity);

    PlaceAt({5.0f, 0.0f, 5.0f}, 20);
    // If nothing were in flight, the next check would hold even for a limit that ignored flights.
    ASSERT_GT(Player().ResourcesYetToReachCounter(), 0) << "flights are under way";
    EXPECT_EQ(Player().RequiredMaxAmount(CurrencyType::Wood),
              capacity - CurrenciesController::Get(CurrencyType::Wood) - Player().ResourcesYetToReachCounter());

    RunSeconds(4.0f);
    EXPECT_EQ(CurrenciesController::Get(CurrencyType::Wood), capacity) << "never more than fits";
    // The giver lost exactly what the player gained, so no unit was dropped or doubled on the way.
    EXPECT_EQ(giver->stock[CurrencyType::Wood], 100 - capacity);
    EXPECT_EQ(Player().ResourcesYetToReachCounter(), 0);
    EXPECT_TRUE(Player().IsResourceTakingBlocked()) << "a full player is passed over, even for food";
}

}  // namespace
