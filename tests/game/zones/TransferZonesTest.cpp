/*
 * Checks how resources move between zones and the carriers standing in them, in both directions: a
 * taking zone drains givers into its owner's taker, and a giving zone hands its owner's stock to
 * takers. A test builds a zone and carriers around the fixture's fakes, runs whole frames so that
 * physics reports who is inside, then reads what the fakes recorded. Stock and wanted amounts live
 * in the fakes and may be changed between frames. Transfer counts depend on the fixed frame length
 * and the zone's cooldown, so tests that count transfers set the cooldown before running frames.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "content/ProjectLayers.h"
#include "game/zones/ResourceGivingPointBehavior.h"
#include "game/zones/ResourceTakingPointBehavior.h"
#include "tests/game/zones/ZonesFixture.h"

using namespace Veltrane;
using content::ProjectLayers;

namespace {

class TransferZonesTest : public ZonesFixture {
protected:
    // A taking zone owned by a taker that wants `wanted` of each kind given.
    ResourceTakingPointBehavior* TakingZone(std::map<CurrencyType, std::int32_t> wanted) {
        auto* zone = MakeZone<ResourceTakingPointBehavior>();
        taker = zone->gameObject()->AddComponent<FakeTaker>();
        // The kinds are read out before the map is moved into the taker on the next line; the
        // other way round there would be no keys left to list.
        for (const auto& [type, amount] : wanted) taker->kinds.push_back(type);
        taker->wanted = std::move(wanted);
        zone->SetResourceTaker(taker);
        return zone;
    }
    ResourceGivingPointBehavior* GivingZone(std::map<CurrencyType, std::int32_t> stock) {
        auto* zone = MakeZone<ResourceGivingPointBehavior>();
        giver = zone->gameObject()->AddComponent<FakeGiver>();
        giver->stock = std::move(stock);
        zone->SetResourceGiver(giver);
        return zone;
    }
    // Keeps the order of the transfers and drops the kind, so a whole run of batches can be
    // compared with one list.
    static std::vector<std::int32_t> Amounts(const std::vector<Resource>& resources) {
        std::vector<std::int32_t> amounts;
        for (const Resource& r : resources) amounts.push_back(r.amount);
        return amounts;
    }

    // Owner of the zone made last by TakingZone. A second call overwrites the pointer, and it
    // stays null until the first; the same goes for giver and GivingZone.
    FakeTaker* taker = nullptr;
    FakeGiver* giver = nullptr;
};

TEST_F(TransferZonesTest, BatchesGrowWithTheTransfersSinceTheCarrierEntered) {
    // The pairs sit on both sides of each step. They fit two units for every four full transfers,
    // with a minimum of one: 3 gives 1, 4 gives 2, 11 gives 4, and 40 gives 40 / 4 * 2 = 20.
    const std::pair<int, std::int32_t> cases[] = {{0, 1}, {3, 1}, {4, 2}, {7, 2}, {8, 4}, {11, 4}, {12, 6}, {40, 20}};
    for (const auto& [transfers, batch] : cases)
        EXPECT_EQ(ResourcePointBehavior::BatchSize(transfers), batch) << transfers << " transfers";
}

TEST_F(TransferZonesTest, APlayerInATakingZoneGivesGrowingBatchesCappedByWhatIsStillNeeded) {
    auto* zone = TakingZone({{CurrencyType::Wood, 30}});
    zone->cooldown = 0.0f;
    auto* player = MakeCarrier<FakeGiver>("Player", ProjectLayers::kCharacter, {0, 0, 0});
    player->stock[CurrencyType::Wood] = 100;
    Frame(20);
    // Four transfers each of 1, 2 and 4 units make 28. The thirteenth would be a batch of 6, but
    // only 2 of the 30 are still needed, so it is cut to 2, and the remaining frames move nothing.
    EXPECT_EQ(Amounts(player->given), (std::vector<std::int32_t>{1, 1, 1, 1, 2, 2, 2, 2, 4, 4, 4, 4, 2}));
    EXPECT_EQ(player->stock[CurrencyType::Wood], 70);
    EXPECT_EQ(taker->wanted[CurrencyType::Wood], 0);

    // Out and in again: the batches start again at one unit.
    taker->wanted[CurrencyType::Wood] = 5;
    player->transform()->setPosition({20, 0, 0});
    Frame(2);
    EXPECT_TRUE(zone->ResourceGivers().empty());
    player->given.clear();
    player->transform()->setPosition({0, 0, 0});
    Frame(6);
    // If the count had survived the exit, 13 earlier transfers would allow a batch of 6, and the 5
    // wanted units would arrive in one transfer. Five single units show that it restarted.
    EXPECT_EQ(Amounts(player->given), (std::vector<std::int32_t>{1, 1, 1, 1, 1}));
}

TEST_F(TransferZonesTest, ATakingZoneWaitsTheCooldownButAGivingZoneWaitsLonger) {
    // A frame every half cooldown: now - last reaches the cooldown every
    // second frame, and passes it only every third.
    auto* taking = TakingZone({{CurrencyType::Wood, 100}});
    taking->cooldown = 2 * kFrame;
    auto* worker = MakeCarrier<FakeGiver>("Worker", ProjectLayers::kHelper, {0, 0, 0});
    worker->stock[CurrencyType::Wood] = 100;
    Frame(2);  // inside from the first physics step
    // Counting from here leaves the entry frames out. Twelve frames hold a whole number of both
    // rhythms, so the result does not depend on where the window starts: 12 / 2 = 6 for the taking
    // zone, 12 / 3 = 4 for the giving one.
    const std::size_t before = worker->given.size();
    Frame(12);
    EXPECT_EQ(worker->given.size() - before, 6u);

    auto* giving = GivingZone({{CurrencyType::Stone, 100}});
    // Far from the first zone, so the worker there and the receiver here each stand in one zone
    // only.
    giving->transform()->setPosition({40, 0, 0});
    giving->cooldown = 2 * kFrame;
    auto* receiver = MakeCarrier<FakeTaker>("Receiver", ProjectLayers::kCharacter, {40, 0, 0});
    receiver->kinds = {CurrencyType::Stone};
    receiver->wanted[CurrencyType::Stone] = 100;
    Frame(2);
    const std::size_t received = receiver->received.size();
    Frame(12);
    EXPECT_EQ(receiver->received.size() - received, 4u);
}

TEST_F(TransferZonesTest, ATakerNeedingTwoKindsGetsEitherAtRandomFromAGiverHoldingBoth) {
    TakingZone({{CurrencyType::Wood, 50}, {CurrencyType::Stone, 50}})->cooldown = 0.0f;
    auto* player = MakeCarrier<FakeGiver>("Player", ProjectLayers::kCharacter, {0, 0, 0});
    player->stock = {{CurrencyType::Wood, 50}, {CurrencyType::Stone, 50}};
    Frame(21);
    std::set<CurrencyType> kinds;
    for (const Resource& r : player->given) kinds.insert(r.currency);
    // Stops the test if too few transfers happened for the check on kinds to mean much. The
    // fixture seeds the random source, so the picks repeat from run to run.
    ASSERT_GE(player->given.size(), 16u);
    EXPECT_EQ(kinds.size(), 2u);
    EXPECT_EQ(taker->received.size(), player->given.size());
}

TEST_F(TransferZonesTest, EveryGiverInATakingZoneGivesInOneFrameButAGivingZoneServesOneTaker) {
    TakingZone({{CurrencyType::Wood, 100}})->cooldown = 0.0f;
    auto* player = MakeCarrier<FakeGiver>("Player", ProjectLayers::kCharacter, {0, 0, 0});
    auto* worker = MakeCarrier<FakeGiver>("Worker", ProjectLayers::kHelper, {0.5f, 0, 0});
    player->stock[CurrencyType::Wood] = worker->stock[CurrencyType::Wood] = 10;
    player->isPlayer = true;
    Frame(3);
    EXPECT_EQ(player->given.size(), worker->given.size());
    EXPECT_GE(player->given.size(), 1u);
    // Exactly one of the first two flights came from the player. Summing the two flags accepts
    // either order of the carriers within the frame.
    EXPECT_EQ(taker->fromPlayer.front() + taker->fromPlayer[1], 1) << "each flight tells who gave it";

    auto* giving = GivingZone({{CurrencyType::Stone, 100}});
    giving->transform()->setPosition({40, 0, 0});
    giving->cooldown = 0.0f;
    auto* first = MakeCarrier<FakeTaker>("First", ProjectLayers::kCharacter, {40, 0, 0});
    auto* second = MakeCarrier<FakeTaker>("Second", ProjectLayers::kHelper, {40.5f, 0, 0});
    for (FakeTaker* t : {first, second}) {
        t->kinds = {CurrencyType::Stone};
        t->wanted[CurrencyType::Stone] = 3;
    }
    // One transfer a frame, still at one unit each: three frames meet the first taker's need of 3,
    // and the two after that go to the second.
    Frame(3);
    EXPECT_EQ(Amounts(first->received), (std::vector<std::int32_t>{1, 1, 1}));
    EXPECT_TRUE(second->received.empty()) << "the first taker is served while it can take";
    Frame(2);
    EXPECT_EQ(Amounts(second->received), (std::vector<std::int32_t>{1, 1})) << "then the next one";
    EXPECT_EQ(first->received.size(), 3u);
}

TEST_F(TransferZonesTest, AGivingZoneTellsATakerItCannotServeOnEveryAttempt) {
    auto* giving = GivingZone({{CurrencyType::Stone, 10}});
    giving->cooldown = 0.0f;
    auto* full = MakeCarrier<FakeTaker>("Full Player", ProjectLayers::kCharacter, {0, 0, 0});
    // Kinds are listed but no amounts are wanted, so RequiredMaxAmount answers 0 for both: the
    // taker asks for stone the giver holds, yet has no room for it. Five attempts add five
    // rejections, one for each attempt and not one for each kind.
    full->kinds = {CurrencyType::Wood, CurrencyType::Stone};
    Frame(1);
    const int before = full->rejections;
    Frame(5);
    EXPECT_EQ(full->rejections - before, 5);
    EXPECT_TRUE(full->received.empty());

    giver->stock[CurrencyType::Stone] = 0;
    Frame(3);
    EXPECT_EQ(full->rejections - before, 5) << "an empty giver has nothing to refuse";
}

TEST_F(TransferZonesTest, OnlyCarriersOnAcceptedLayersAreTakenAndTheyMustCarryTheInterface) {
    auto* zone = TakingZone({{CurrencyType::Wood, 10}});
    // The zone's carrier types act as a mask over layers. With Player alone, neither the helper
    // nor the resource object is taken in, although both carry a FakeGiver.
    zone->carrierType = ResourceCarrierType::Player;
    MakeCarrier<FakeGiver>("Worker", ProjectLayers::kHelper, {0, 0, 0});
    MakeCarrier<FakeGiver>("Pickup", ProjectLayers::kResource, {0, 0, 0});
    Frame(2);
    EXPECT_TRUE(zone->ResourceGivers().empty());

    zone->carrierType = ResourceCarrierType::Player | ResourceCarrierType::Helper;
    // A collider on an accepted layer but no giver component: it passes the layer check and fails
    // at the interface.
    engine::GameObject* bare = engine::GameObject::Create("Stray Worker");
    bare->setLayer(ProjectLayers::kHelper);
    bare->AddComponent<engine::SphereCollider>()->setRadius(0.3f);
    Frame(2);
    EXPECT_TRUE(
        log->Contains(engine::LogLevel::Error, "Game Object Stray Worker does not implement IResourceGiver interface"));
    // The same failure shows in two ways: as an error in the log when physics brings the object
    // in, and as an exception to whoever calls AddResourceCarrier directly.
    try {
        zone->AddResourceCarrier(*bare);
        FAIL() << "no error raised";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Game Object Stray Worker does not implement IResourceGiver interface");
    }
    auto* giving = MakeZone<ResourceGivingPointBehavior>({40, 0, 0});
    EXPECT_THROW(giving->AddResourceCarrier(*bare), std::runtime_error);
}

TEST_F(TransferZonesTest, AZoneWithoutOwnerOrNeedsMovesNothing) {
    auto* zone = TakingZone({});
    zone->cooldown = 0.0f;
    auto* player = MakeCarrier<FakeGiver>("Player", ProjectLayers::kCharacter, {0, 0, 0});
    player->stock[CurrencyType::Wood] = 10;
    Frame(3);
    // The reasons for standing still are tried one by one: first an owner that needs nothing, then
    // a need but no owner, then a blocked giver. The player stays inside throughout.
    zone->SetResourceTaker(nullptr);
    taker->kinds = {CurrencyType::Wood};
    taker->wanted[CurrencyType::Wood] = 10;
    Frame(3);
    EXPECT_TRUE(player->given.empty());
    player->blocked = true;
    zone->SetResourceTaker(taker);
    Frame(3);
    EXPECT_TRUE(player->given.empty()) << "a blocked giver gives nothing";
    player->blocked = false;
    // Lifting the last obstacle starts transfers within one frame, which shows that the empty
    // results above came from the conditions and not from a setup that could never transfer.
    Frame(1);
    EXPECT_EQ(player->given.size(), 1u);
}

}  // namespace
