/*
 * Checks the player's energy meter from both sides, what spends it and what refills it, through
 * the static EnergyController. Harvesting and construction hits take points away unless a worker
 * does the work, and an empty meter halves the player's walking and working speed. Food gained
 * through CurrenciesController turns into points and leaves the stock, while food still in flight
 * is counted ahead so that a player about to be full takes no more. Source hits also depend on
 * time, since a source costs energy again only after it has grown back.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/ProjectLayers.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "game/core/save/SaveController.h"
#include "game/energy/UnchargedWorkScope.h"
#include "game/player/PlayerHitting.h"
#include "game/sources/ResourceSourceBehavior.h"
#include "game/workers/HelperBehavior.h"
#include "tests/game/energy/EnergyFixture.h"

namespace {

using Veltrane::CurrenciesController;
using Veltrane::CurrencyType;
using Veltrane::EnergyController;

// Adds a source to hit and two ways to follow the food texts: the log tells how many were shown,
// EnergyController::foodConsumedText what the current one says.
class EnergyControllerTest : public testing_support::EnergyFixture {
protected:
    // A whole source of two hits that grows back in a second, in the
    // player's reach when `inReach`.
    Veltrane::ResourceSourceBehavior* AddSource(engine::Vector3 at) {
        engine::GameObject* tree = engine::GameObject::Create("Tree");
        // The object stays inactive until its fields are filled in, so the source first becomes
        // active with two hits and a one-second respawn instead of its defaults.
        tree->SetActive(false);
        tree->transform()->setPosition(at);
        tree->setLayer(content::ProjectLayers::kHittable);
        tree->AddComponent<engine::BoxCollider>();
        auto* source = tree->AddComponent<Veltrane::ResourceSourceBehavior>();
        source->interactionAnimationType = Veltrane::InteractionAnimationType::Chopping;
        source->hitsToDestroy = 2;
        source->respawnDuration = 1.0f;
        tree->SetActive(true);
        return source;
    }
    // Goes straight to the source, so the player need not stand near it or swing.
    static void Hit(Veltrane::ResourceSourceBehavior& source) { source.GetHit({0, 0, 0}, true, nullptr); }

    // Counts the entries logged when a text appears. Rewriting a text that is already rising adds
    // none, which is how the tests tell the two apart.
    int TextsShown() const {
        int count = 0;
        for (const engine::LogEntry& entry : log->Entries())
            if (entry.message.find("[Floating Text]: Floating") != std::string::npos) ++count;
        return count;
    }
    // Gives an empty string when no text is rising, so a comparison fails cleanly instead of
    // following a null pointer.
    static std::string FoodText() {
        Veltrane::FloatingTextBehaviour* text = EnergyController::foodConsumedText.get();
        return text != nullptr ? text->Text() : "";
    }
};

// From 50 the first hit takes 5, the second, which fells the source, takes nothing, and the first
// hit on the regrown source brings the meter to 40. Three construction hits at 1 each then leave
// 37.
TEST_F(EnergyControllerTest, AWholeSourceCostsEnergyOnItsFirstHitOnlyAndEveryConstructionHitCosts) {
    LoadWorld();
    Veltrane::ResourceSourceBehavior* source = AddSource({10.0f, 0.0f, 10.0f});
    EnergyController::SetEnergyPoints(50.0f);

    Hit(*source);
    EXPECT_FLOAT_EQ(EnergyController::EnergyPoints(), 45.0f);
    Hit(*source);
    EXPECT_FLOAT_EQ(EnergyController::EnergyPoints(), 45.0f) << "the second hit of the same growth is free";
    // Half a second longer than the source's respawn, so it is whole again for the next hit.
    RunSeconds(1.5f);
    Hit(*source);
    EXPECT_FLOAT_EQ(EnergyController::EnergyPoints(), 40.0f) << "it costs again once it has grown back";

    for (int i = 0; i < 3; ++i) EnergyController::OnConstructionHit();
    EXPECT_FLOAT_EQ(EnergyController::EnergyPoints(), 37.0f);
    EXPECT_GE(LogIndex("[Energy]: harvesting costs 5 (45 of 100 left)"), 0);
}

// The meter is the player's: a worker's swings at a whole source and at a
// construction point cost it nothing, and the player's own hit still does.
TEST_F(EnergyControllerTest, AWorkersHitsCostThePlayerNothing) {
    LoadWorld();
    Veltrane::ResourceSourceBehavior* source = AddSource({10.0f, 0.0f, 10.0f});
    auto* worker = engine::GameObject::Create("Worker")->AddComponent<Veltrane::HelperBehavior>();
    EnergyController::SetEnergyPoints(50.0f);

    // Two swings match the source's two hits. The first would cost 5 if the player had made it.
    for (int swing = 0; swing < 2; ++swing) {
        worker->SetTargetHitableObject(source);
        worker->OnResourceHit();
    }
    EXPECT_FLOAT_EQ(source->Health(), 0.0f) << "the worker took it down";
    {
        // Hits are free for as long as this object lives. The inner block ends it before the
        // player's own hit below, which would otherwise go uncharged.
        Veltrane::UnchargedWorkScope workersHit;
        EnergyController::OnConstructionHit();
    }
    EXPECT_FLOAT_EQ(EnergyController::EnergyPoints(), 50.0f);

    RunSeconds(1.5f);
    Hit(*source);
    EXPECT_FLOAT_EQ(EnergyController::EnergyPoints(), 45.0f) << "the player's first hit after it grew back";
}

TEST_F(EnergyControllerTest, OnAnEmptyMeterThePlayerWalksAndWorksAtTheLowFactors) {
    testing_support::ScriptedControl* control = UseScripted();
    LoadWorld();
    EnergyController::SetEnergyPoints(3.0f);
    Hit(*AddSource({10.0f, 0.0f, 10.0f}));
    EXPECT_EQ(EnergyController::EnergyPoints(), 0.0f) << "3 - 5 is held at 0";

    struct Case {
        float points;
        float factor;
    };
    // Only a meter at exactly zero slows the player: a thousandth of a point already gives the
    // full factor.
    for (const Case& c : {Case{0.0f, 0.5f}, Case{0.001f, 1.0f}, Case{kMax, 1.0f}}) {
        SCOPED_TRACE(c.points);
        EnergyController::SetEnergyPoints(c.points);
        EXPECT_EQ(EnergyController::LowEnergySpeedCoef(), c.factor);
        EXPECT_EQ(EnergyController::LowEnergyHittingSpeedCoef(), c.factor);
        control->input = {0, 0, 1};
        control->nonZero = true;
        // Gives the walking speed time to settle before it is read; the thirty frames without
        // input let the player slow down before the next case.
        Frames(60);
        EXPECT_NEAR(Player().Speed(), kSpeed * c.factor, 1e-3f) << "walking pace";
        control->nonZero = false;
        Frames(30);
    }

    // Work started on an empty meter swings at half speed.
    EnergyController::SetEnergyPoints(0.0f);
    // One unit from wherever the walks above have left the player. The first tree is too far off
    // to count, so exactly one object is in range.
    AddSource(PlayerPosition() + engine::Vector3{0.0f, 0.0f, 1.0f});
    Frames(3);
    ASSERT_EQ(Player().Hitting().HitableObjectsInRange().size(), 1u);
    ASSERT_TRUE(Player().IsHitting());
    EXPECT_EQ(Player().modelAnimator->GetFloat(Veltrane::PlayerHitting::kHarvestingMultiplierParameter), 0.5f);
}

TEST_F(EnergyControllerTest, WithTheSystemOffFoodStaysInStockAndNothingSlowsThePlayer) {
    // Switched off before the world loads, so the controller never gets to eat the berries. The
    // meter reads 0, yet both factors stay at 1: an empty meter slows the player only when the
    // system is on.
    energyEnabled = false;
    LoadWorld();
    CurrenciesController::Add(CurrencyType::Berries, 2);
    EXPECT_EQ(CurrenciesController::Get(CurrencyType::Berries), 2);
    EXPECT_EQ(EnergyController::EnergyPoints(), 0.0f);
    EXPECT_EQ(EnergyController::LowEnergySpeedCoef(), 1.0f);
    EXPECT_EQ(EnergyController::LowEnergyHittingSpeedCoef(), 1.0f);
}

TEST_F(EnergyControllerTest, FoodIsEatenOncePerGainAndNeverStaysInStock) {
    LoadWorld();
    struct Case {
        float before;
        CurrencyType kind;
        int gained;
        float after;
    };
    // Berries restore 10 and a coconut 15 per gain, whatever the amount gained: five berries at
    // once lift 50 to 60, not to 100.
    const Case cases[] = {
        {50.0f, CurrencyType::Berries, 5, 60.0f},  // five in one gain: the points once
        {70.0f, CurrencyType::Coconut, 1, 85.0f},
        {95.0f, CurrencyType::Berries, 1, kMax},  // held at the maximum
        {kMax, CurrencyType::Coconut, 3, kMax},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        EnergyController::SetEnergyPoints(c.before);
        CurrenciesController::Add(c.kind, c.gained);
        EXPECT_EQ(EnergyController::EnergyPoints(), c.after);
        // The stock is emptied even when the meter was already full, as in the last case, so
        // surplus food is used up without effect.
        EXPECT_EQ(CurrenciesController::Get(c.kind), 0);
    }

    // Eating to the maximum from the inventory, one gain at a time.
    EnergyController::SetEnergyPoints(72.0f);
    // The meter goes 72, 82, 92, 100 and stays there; the fourth berry is eaten for nothing.
    for (int i = 0; i < 4; ++i) CurrenciesController::Add(CurrencyType::Berries, 1);
    EXPECT_EQ(EnergyController::EnergyPoints(), kMax);
    EXPECT_EQ(CurrenciesController::Get(CurrencyType::Berries), 0);
}

TEST_F(EnergyControllerTest, FoodEatenWhileItsTextRisesAddsToThatText) {
    LoadWorld();
    EnergyController::SetEnergyPoints(10.0f);
    CurrenciesController::Add(CurrencyType::Berries, 5);
    EXPECT_EQ(TextsShown(), 1);
    EXPECT_EQ(FoodText(), "+10 ENERGY <sprite name=Berries>");

    // Halfway through the rise, so the next gain finds the text still there and adds its 10 to the
    // 10 already shown.
    RunSeconds(1.0f);
    CurrenciesController::Add(CurrencyType::Berries, 1);
    EXPECT_EQ(TextsShown(), 1) << "the rising text is rewritten";
    EXPECT_EQ(FoodText(), "+20 ENERGY <sprite name=Berries>");

    // Two seconds after it appeared the text is gone, although it was rewritten on the way. The
    // coconut then starts a new text at +15 and not at +35.
    RunSeconds(1.0f);
    EXPECT_EQ(EnergyController::foodConsumedText.get(), nullptr) << "forgotten once it has risen";
    CurrenciesController::Add(CurrencyType::Coconut, 1);
    EXPECT_EQ(TextsShown(), 2);
    EXPECT_EQ(FoodText(), "+15 ENERGY <sprite name=Coconut>");
}

// Points in flight are added to the meter when deciding whether to take food. They go up when a
// batch starts flying and come down when it arrives, and a kind that is no food is accepted
// throughout.
TEST_F(EnergyControllerTest, FoodInFlightIsCountedOncePerFlightAndAFullPlayerTakesNoMore) {
    LoadWorld();
    EnergyController::SetEnergyPoints(95.0f);
    ASSERT_TRUE(Accepts(CurrencyType::Berries));

    FoodStartsFlying(CurrencyType::Berries, 6);
    EXPECT_EQ(EnergyController::notAccountedEnergyPoints, 10.0f) << "a batch of six counts its points once";
    EXPECT_FALSE(Accepts(CurrencyType::Berries)) << "95 + 10 in flight reaches the maximum";
    EXPECT_FALSE(Accepts(CurrencyType::Coconut));
    EXPECT_TRUE(Accepts(CurrencyType::Wood));

    CurrenciesController::Add(CurrencyType::Berries, 6);  // the batch arrives
    EXPECT_EQ(EnergyController::notAccountedEnergyPoints, 0.0f);
    EXPECT_EQ(EnergyController::EnergyPoints(), kMax);

    // Spending from a full meter is what opens the player to food again: 99 with nothing in flight
    // leaves room.
    EnergyController::RemoveEnergyPoints(1.0f);
    EXPECT_TRUE(Accepts(CurrencyType::Berries)) << "spent from exactly full";
    EXPECT_TRUE(Accepts(CurrencyType::Coconut));

    FoodStartsFlying(CurrencyType::Coconut, 1);
    EXPECT_FALSE(Accepts(CurrencyType::Coconut));
    // The refusal outlasts the drop to 50. Although 49 plus the 15 in flight is well below 100,
    // neither setting the meter nor spending from below full lifts it.
    EnergyController::SetEnergyPoints(50.0f);
    EnergyController::RemoveEnergyPoints(1.0f);
    EXPECT_FALSE(Accepts(CurrencyType::Coconut)) << "spending from below full changes nothing";

    FoodStartsFlying(CurrencyType::Wood, 1);
    EXPECT_EQ(EnergyController::notAccountedEnergyPoints, 15.0f) << "only food is counted";
}

TEST_F(EnergyControllerTest, FoodGainedWithoutAFlightNeverLeavesAFullPlayerTakingFood) {
    LoadWorld();
    EnergyController::SetEnergyPoints(kMax);
    // Picked by walking over it: eaten, but no flight was ever counted.
    for (int i = 0; i < 3; ++i) CurrenciesController::Add(CurrencyType::Berries, 1);
    // Each gain without a flight must leave the count at zero. Were 10 taken off every time, it
    // would stand at -30, and a later 95 + 10 - 30 would look like room for more food.
    EXPECT_EQ(EnergyController::notAccountedEnergyPoints, 0.0f);

    // Spent from exactly full, so food is accepted again, with 95 on the meter.
    EnergyController::RemoveEnergyPoints(5.0f);
    ASSERT_TRUE(Accepts(CurrencyType::Berries));
    FoodStartsFlying(CurrencyType::Berries, 1);
    EXPECT_FALSE(Accepts(CurrencyType::Berries)) << "95 + 10 in flight is full: the zone keeps the rest";
}

TEST_F(EnergyControllerTest, TheMeterIsClampedAndKeptInItsRecord) {
    LoadWorld();
    struct Case {
        float written;
        float kept;
    };
    for (const Case& c : {Case{42.5f, 42.5f}, Case{-5.0f, 0.0f}, Case{500.0f, kMax}}) {
        SCOPED_TRACE(c.written);
        // Saving first settles earlier changes, so the save required at the end of the pass comes
        // from this write.
        Veltrane::SaveController::Save(true);
        EnergyController::SetEnergyPoints(c.written);
        EXPECT_EQ(EnergyController::EnergyPoints(), c.kept);
        auto* record = Veltrane::SaveController::GetSaveObject<EnergyController::EnergySave>("Energy");
        ASSERT_NE(record, nullptr);
        // The record holds the clamped value, not the one asked for: writing -5 stores 0, and
        // writing 500 stores the maximum.
        EXPECT_EQ(record->energyPoints, c.kept);
        EXPECT_TRUE(Veltrane::SaveController::IsSaveRequired());
    }
}

TEST_F(EnergyControllerTest, AKindThatIsNoFoodIsReportedAndWorthNothing) {
    LoadWorld();
    // Asking for a kind that is no food does not fail: the item comes back with the requested type
    // and zero points, and the miss is logged.
    const Veltrane::FoodItemData item = energyData.GetItemData(CurrencyType::Wood);
    EXPECT_EQ(item.type, CurrencyType::Wood);
    EXPECT_EQ(item.energyPointsRestoring, 0);
    EXPECT_GE(LogIndex("Type Wood is not registered as an food item!"), 0);
    EXPECT_TRUE(EnergyController::IsFoorResource(CurrencyType::Coconut));
    EXPECT_FALSE(EnergyController::IsFoorResource(CurrencyType::Wood));
}

}  // namespace
