// The player picking up drops it walks over, the "+N" texts over it, and a
// tree chopped down and gathered into the inventory.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "content/ProjectLayers.h"
#include "content/game/ResourceTemplates.h"
#include "content/worlds/elements/TreeBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "game/core/currencies/CurrenciesController.h"
#include "game/drops/ResourceDropBehavior.h"
#include "game/player/PlayerInventory.h"
#include "game/player/PlayerResourceIndicator.h"
#include "game/sources/ResourceSourceBehavior.h"
#include "tests/game/player/PlayerFixture.h"

namespace {

using engine::Vector3;
using Veltrane::CurrenciesController;
using Veltrane::CurrencyType;
using Veltrane::PlayerInventory;
using Veltrane::ResourceDropBehavior;

// Wood is carried (and has its drop template), coins are not.
class PlayerPickingTest : public testing_support::PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        content::ProjectLayers::Define();
        // Wood is found by its kind, not by its position, so the order of the fixture's list does
        // not matter. The other kinds keep their settings and bypass the inventory.
        for (Veltrane::Currency& currency : currencies.currencies) {
            if (currency.CurrencyType() != CurrencyType::Wood) continue;
            currency.data.useInventory = true;
            currency.data.dropResPrefab = content::ResourceTemplates::Get().Drop(CurrencyType::Wood);
        }
    }
    // `control` is null until this has run, so WalkTo() and direct steering need a Start() first.
    // The player is placed last, once the world it stands in exists.
    void Start(std::function<void(content::WorldBuilder&)> contents = nullptr, Vector3 at = {0, 0, 0}) {
        LoadWorld(std::move(contents));
        control = UseScripted();
        PlaceAt(at);
    }
    // Steers straight at the point until the player is there.
    void WalkTo(Vector3 target) {
        control->nonZero = true;
        // The direction is worked out anew each frame, which corrects for drift. After 600 frames
        // the walk gives up without failing; a blocked path shows up in the caller's own checks.
        for (int frame = 0; frame < 600; ++frame) {
            Vector3 toTarget = target - PlayerPosition();
            // Height is left out, or a target at another level could never come within 0.1.
            toTarget.y = 0;
            if (toTarget.magnitude() < 0.1f) break;
            control->input = toTarget.normalized();
            Frames(1);
        }
        // One more frame lets the player see that the input has ended.
        control->nonZero = false;
        Frames(1);
    }

    // A drop of `amount` coins or wood lying at `at`, as a thrown one lies.
    ResourceDropBehavior* DropAt(Vector3 at, CurrencyType type, std::int32_t amount) {
        // Coins have no template here, so the wood one is used for both kinds. The kind is
        // overwritten before Initialise(), which then sets the amount.
        engine::GameObject* object = content::ResourceTemplates::Get().Drop(CurrencyType::Wood)->Instantiate();
        object->transform()->setPosition(at);
        auto* drop = object->GetComponent<ResourceDropBehavior>();
        drop->currencyType = type;
        drop->Initialise(amount);
        return drop;
    }
    void Carry(std::int32_t wood) {
        // Sets the total outright instead of adding, so a case does not depend on what the last
        // one left behind.
        CurrenciesController::Set(CurrencyType::Wood, wood);
        Frames(1);
    }
    // Counts the lines, since the tests care how often the text appears and not only whether it
    // does.
    int FullTexts() const {
        int count = 0;
        for (const engine::LogEntry& entry : log->Entries())
            if (entry.message == "[Player]: FULL!") ++count;
        return count;
    }

    testing_support::ScriptedControl* control = nullptr;
};

TEST_F(PlayerPickingTest, ADropInReachIsTakenWholeWhileThereIsRoomAndLeftLyingWhenTheInventoryIsFull) {
    struct Case {
        const char* name;
        std::int32_t carried;
        CurrencyType type;
        std::int32_t expectedWood;
        std::int32_t expectedCoins;
        bool picked;
        // The number in the text over the player, or nothing when no text for that kind may show.
        std::optional<std::int32_t> shown;
    };
    const std::int32_t limit = PlayerInventory::kCapacityWithoutUpgrade;
    // Each drop holds 5. With room for 3 it is still taken whole: the wood stops at the limit, the
    // other 2 are gone, and the text says 5. Only an inventory without a free unit leaves the drop
    // lying.
    const Case cases[] = {
        {"room for all of it", 0, CurrencyType::Wood, 5, 0, true, 5},
        {"room for part of it", limit - 3, CurrencyType::Wood, limit, 0, true, 5},
        {"no room", limit, CurrencyType::Wood, limit, 0, false, std::nullopt},
        {"a kind that is not carried, with a full inventory", limit, CurrencyType::Coins, limit, 5, true, 5},
    };
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CurrenciesController::Set(CurrencyType::Coins, 0);
        Carry(c.carried);
        Frames(60);  // earlier texts and their throttle are over
        log->Clear();

        // Placed beside the player and within reach, so no walking is needed.
        ResourceDropBehavior* drop = DropAt(PlayerPosition() + Vector3(0.6f, 0.05f, 0), c.type, 5);
        Frames(2);
        EXPECT_EQ(drop->IsPicked(), c.picked);
        EXPECT_EQ(CurrenciesController::Get(CurrencyType::Wood), c.expectedWood);
        EXPECT_EQ(CurrenciesController::Get(CurrencyType::Coins), c.expectedCoins);
        EXPECT_EQ(Player().ResourceIndicator().ShownAmount(c.type), c.shown);
        EXPECT_EQ(FullTexts(), c.picked ? 0 : 1);
        // Picking is decided at once, but the object stays active until its flight ends, so it
        // needs these extra frames.
        Frames(20);
        EXPECT_EQ(drop->gameObject()->activeSelf(), !c.picked) << "a taken drop flies to the player and is gone";
        // Ends this case's drop. The one refused for lack of room would otherwise still lie in
        // reach during the next case, which expects no FULL text.
        drop->Unload();
    }
}

TEST_F(PlayerPickingTest, ADropLeftLyingInReachSaysFullEveryTwoSecondsAndIsTakenOnceThereIsRoom) {
    Start();
    Carry(PlayerInventory::kCapacityWithoutUpgrade);
    log->Clear();
    ResourceDropBehavior* drop = DropAt(PlayerPosition() + Vector3(0.6f, 0.05f, 0), CurrencyType::Wood, 4);
    // The first text comes at once and the next after two seconds: one by 1.0 s, two by 2.5 s,
    // while a third would need four seconds.
    RunSeconds(1.0f);
    EXPECT_EQ(FullTexts(), 1);
    RunSeconds(1.5f);
    EXPECT_EQ(FullTexts(), 2) << "again once two seconds have passed";
    EXPECT_FALSE(drop->IsPicked());

    // Six units become free and the drop's four go in, so the total ends two below the limit. The
    // player has not moved, which shows that a drop in reach is tried again.
    CurrenciesController::Substract(CurrencyType::Wood, 6);
    Frames(2);
    EXPECT_TRUE(drop->IsPicked()) << "it was in reach all along";
    EXPECT_EQ(CurrenciesController::Get(CurrencyType::Wood), PlayerInventory::kCapacityWithoutUpgrade - 2);
}

TEST_F(PlayerPickingTest, WalkingOverADropPicksItUpAndADropOutOfReachStays) {
    Start();
    ResourceDropBehavior* onTheWay = DropAt({0, 0.05f, 3}, CurrencyType::Wood, 2);
    // Level with the other drop but three units off the path, so it stays out of reach for the
    // whole walk.
    ResourceDropBehavior* aside = DropAt({3, 0.05f, 3}, CurrencyType::Wood, 2);
    Frames(2);
    EXPECT_FALSE(onTheWay->IsPicked()) << "still out of reach";

    control->input = {0, 0, 1};
    control->nonZero = true;
    // Long enough to pass z = 3, which the position check below confirms before the picks are
    // judged.
    RunSeconds(1.2f);
    control->nonZero = false;
    Frames(2);
    EXPECT_GT(PlayerPosition().z, 3.0f);
    EXPECT_TRUE(onTheWay->IsPicked());
    EXPECT_FALSE(aside->IsPicked());
    EXPECT_EQ(CurrenciesController::Get(CurrencyType::Wood), 2);
}

TEST_F(PlayerPickingTest, GainsOfAKindMergeIntoItsShowingTextAndANewTextWaitsForTheLastOne) {
    Start();
    Veltrane::PlayerBehavior& player = Player();
    Frames(30);
    log->Clear();
    // Three gains within 0.2 s add up to one text: 1, then 2, then 3. The log holds both the first
    // and the merged number.
    player.ShowResourceIndicator(CurrencyType::Wood, 1);
    RunSeconds(0.1f);
    player.ShowResourceIndicator(CurrencyType::Wood, 1);
    RunSeconds(0.1f);
    player.ShowResourceIndicator(CurrencyType::Wood, 1);
    EXPECT_EQ(player.ResourceIndicator().ShownAmount(CurrencyType::Wood), 3);
    EXPECT_TRUE(log->Contains("[Player]: +1 <sprite name=Wood>"));
    EXPECT_TRUE(log->Contains("[Player]: +3 <sprite name=Wood>"));

    // Another kind 0.2 s after the first text waits until the throttle has
    // passed, then shows a text of its own.
    player.ShowResourceIndicator(CurrencyType::Coins, 4);
    EXPECT_EQ(player.ResourceIndicator().ShownAmount(CurrencyType::Coins), std::nullopt);
    // This is 0.6 s after the first wood text: the waiting coin text has come up, and the wood
    // text has stopped merging.
    RunSeconds(0.4f);
    EXPECT_EQ(player.ResourceIndicator().ShownAmount(CurrencyType::Coins), 4);
    EXPECT_EQ(player.ResourceIndicator().ShownAmount(CurrencyType::Wood), std::nullopt)
        << "the wood text stopped taking gains half a second in";

    RunSeconds(1.0f);
    player.ShowResourceIndicator(CurrencyType::Wood, 2);
    EXPECT_EQ(player.ResourceIndicator().ShownAmount(CurrencyType::Wood), 2) << "a fresh text";
}

// The whole gathering: the player stands by a tree, chops it down, walks
// round the stump over the thrown wood and carries all of it.
TEST_F(PlayerPickingTest, AChoppedTreesWoodEndsUpInTheInventory) {
    const Vector3 treeAt{0, 0, 2};
    // The player starts 1.6 in front of the trunk, close enough to chop without input.
    Start([treeAt](content::WorldBuilder& world) { content::TreeBuilder::Build(world, treeAt); }, {0, 0, 0.4f});
    std::vector<Veltrane::ResourceSourceBehavior*> sources =
        engine->FindObjectsOfType<Veltrane::ResourceSourceBehavior>();
    // Exactly one source has to exist, or front() might be something other than the tree.
    ASSERT_EQ(sources.size(), 1u);
    Veltrane::ResourceSourceBehavior& tree = *sources.front();

    // At most 480 frames for the six swings; the loop ends as soon as the health reaches zero.
    ASSERT_TRUE(StepUntil([&] { return tree.Health() == 0.0f; }, 60 * 8)) << "six swings fell it";
    EXPECT_TRUE(log->Contains("[ResourceSource]: Tree 1 is emptied"));
    RunSeconds(1.0f);  // the last stage's drops land

    // Round the stump at 1.6 from it: every drop lies within 1.2 of the
    // stump, so each comes within reach on one side of the walk.
    const float side = 1.6f;
    // The order makes a closed square: it starts and ends in front of the stump, and its straight
    // sides never cut across it.
    for (Vector3 corner : {Vector3{side, 0, -side}, Vector3{side, 0, side}, Vector3{-side, 0, side},
                           Vector3{-side, 0, -side}, Vector3{0, 0, -side}})
        WalkTo(treeAt + corner);
    // Gives the last drops picked up time to finish before the totals are read.
    RunSeconds(0.5f);
    EXPECT_EQ(CurrenciesController::Get(CurrencyType::Wood), content::TreeBuilder::kWood);
    // The currency amount and the inventory's own count have to agree, as wood is the one kind
    // carried here.
    EXPECT_EQ(Player().Inventory().CurrentCapacity(), content::TreeBuilder::kWood);
    EXPECT_TRUE(log->Contains("[Player]: carrying 9/20 (Wood 9)"));
}

}  // namespace
