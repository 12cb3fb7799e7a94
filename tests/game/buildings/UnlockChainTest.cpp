/*
 * Follows unlock chains from payment through construction to the opened tile or building, both in
 * play and after a restart on the same save. Most tests load a tile, set the carried resources,
 * place the player and step the game until the chain changes state, then compare the chain, its
 * points and the recorded events. Restarting and loading the same id again shows which state comes
 * from the save. Other tests cover the points' canvases, the countdown text and the energy that
 * hits cost.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/buildings/PurchasePointSave.h"
#include "game/buildings/ResourcesCanvas.h"
#include "game/buildings/ScaleAnimationForUnlockable.h"
#include "game/buildings/UnlockCanvas.h"
#include "game/core/save/SaveController.h"
#include "game/energy/EnergyController.h"
#include "game/tools/ToolBehavior.h"
#include "tests/game/buildings/UnlockChainFixture.h"

using namespace Veltrane;
using engine::Vector3;

namespace {

class UnlockChainTest : public UnlockChainFixture {};

// Traces a price of 6 Wood and 2 Stone: 3 Wood leave 3 and 2, the Stone leaves 3 Wood, and the
// last visit takes those 3.
TEST_F(UnlockChainTest, APriceIsPaidOverSeveralVisitsAndWhatIsLeftOutlivesARestart) {
    LoadTile(TileChain({{CurrencyType::Wood, 6}, {CurrencyType::Stone, 2}}));
    ASSERT_TRUE(Chain()->CanBePurchased());
    EXPECT_EQ(Shown(Purchase()->DisplayedCost()), "6Wood 2Stone ");

    Carry(CurrencyType::Wood, 3);
    VisitPurchasePoint(1.0f);
    EXPECT_EQ(CurrenciesController::Get(CurrencyType::Wood), 0);
    EXPECT_EQ(Shown(Chain()->CostLeft()), "3Wood 2Stone ");
    EXPECT_EQ(Shown(Purchase()->DisplayedCost()), "3Wood 2Stone ");
    EXPECT_EQ(static_cast<ResourcesCanvas*>(Purchase()->resourceCanvas.get())->Describe(), "3 Wood, 2 Stone");

    Carry(CurrencyType::Stone, 2);
    VisitPurchasePoint(1.0f);
    // A resource paid in full drops out of the list instead of staying at 0, and its required
    // maximum becomes 0.
    EXPECT_EQ(Shown(Chain()->CostLeft()), "3Wood ");
    EXPECT_EQ(Purchase()->RequiredMaxAmount(CurrencyType::Wood), 3);
    EXPECT_EQ(Purchase()->RequiredMaxAmount(CurrencyType::Stone), 0);

    Restart();
    // The full price is passed again; what was already paid comes from the save, so 3 Wood remain
    // rather than 6.
    LoadTile(TileChain({{CurrencyType::Wood, 6}, {CurrencyType::Stone, 2}}));
    ASSERT_TRUE(Chain()->CanBePurchased()) << "only part was paid";
    EXPECT_EQ(Shown(Chain()->CostLeft()), "3Wood ");
    EXPECT_EQ(Shown(Purchase()->DisplayedCost()), "3Wood ");
    EXPECT_EQ(Purchase()->RequiredResources(), std::vector<CurrencyType>{CurrencyType::Wood});

    // With 5 carried against 3 owed, 2 must stay with the player.
    Carry(CurrencyType::Wood, 5);
    VisitPurchasePoint(1.0f);
    EXPECT_EQ(CurrenciesController::Get(CurrencyType::Wood), 2) << "only the rest is taken";
    EXPECT_FALSE(Chain()->CanBePurchased());
    EXPECT_TRUE(Chain()->CanBeConstructed());
    EXPECT_FALSE(Chain()->purchaser) << "the purchase point is gone";
}

// Two states are told apart here: CostLeft drops when a unit takes off, while DisplayedCost and
// the purchase itself wait for landings.
TEST_F(UnlockChainTest, ThePaymentCountsOnTakeOffAndIsShownOnLandingThePurchaseOnTheLastLanding) {
    LoadTile(TileChain({{CurrencyType::Wood, 6}}));
    engine::GameObject* listener = engine::GameObject::Create("Listener");
    std::vector<std::string> events;
    Chain()->SubscribeOnPurchased(listener, [&] { events.push_back("purchased"); });
    Chain()->SubscribeOnResourcePlaced(listener, [&] { events.push_back("placed"); });

    Carry(CurrencyType::Wood, 6);
    PlaceAt(kPurchaseAt, 1);
    // Stops on the step in which the last unit leaves, while the displayed price is still
    // untouched. A longer run here would let units land and miss the gap.
    ASSERT_TRUE(StepUntil([] { return Chain()->CostLeft().empty(); }, 120));
    EXPECT_EQ(Shown(Purchase()->DisplayedCost()), "6Wood ") << "every unit is still in the air";
    EXPECT_TRUE(Purchase()->RequiredResources().empty()) << "the zone asks for nothing more";
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(Chain()->CanBePurchased());

    // A second is enough for the units in the air to land and for the purchase to be told.
    RunSeconds(1.0f);
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back(), "placed");
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events[events.size() - 2], "purchased") << "the purchase is told before the last placement";
    // The batches add up to the price: 1 + 1 + 1 + 1 + 2 = 6 units in five landings.
    EXPECT_EQ(std::count(events.begin(), events.end(), "placed"), 5) << "one per batch: 1, 1, 1, 1, 2";
    EXPECT_TRUE(Chain()->CanBeConstructed());
}

TEST_F(UnlockChainTest, APriceSentWholeButNotLandedBeforeTheGameStoppedCountsAsPaid) {
    LoadTile(TileChain({{CurrencyType::Wood, 6}}));
    Carry(CurrencyType::Wood, 6);
    PlaceAt(kPurchaseAt, 1);
    ASSERT_TRUE(StepUntil([] { return Chain()->CostLeft().empty(); }, 120));
    // The purchase hasn't been recorded as bought yet, so the next load has only the paid amount
    // to go by.
    ASSERT_FALSE(Purchase()->PointSave()->isBought);

    Restart();
    LoadTile(TileChain({{CurrencyType::Wood, 6}}));
    // The full amount paid is enough for the loaded chain to count as purchased, so it goes
    // straight to construction without another visit.
    EXPECT_FALSE(Chain()->purchaser) << "the purchase point removed itself";
    EXPECT_TRUE(Chain()->CanBeConstructed());
    EXPECT_FALSE(Chain()->IsOpen());
}

TEST_F(UnlockChainTest, TheConstructionCountsItsHitsAndTheLastOneOpensTheTileAndItsGround) {
    LoadTile(TileChain({{CurrencyType::Wood, 2}}, true, 3));
    const Vector3 onTile{0.0f, 0.0f, 26.0f};
    // The closed tile isn't part of the mesh, which makes the later walkable check meaningful.
    EXPECT_FALSE(Walkable(onTile));
    Carry(CurrencyType::Wood, 2);
    VisitPurchasePoint(1.0f);
    ASSERT_TRUE(Chain()->CanBeConstructed());
    ConstructionPointBehavior* point = Construction();
    ASSERT_TRUE(point->IsActive());

    engine::GameObject* listener = engine::GameObject::Create("Listener");
    std::vector<std::string> events;
    // Each entry holds both the hit counter and the label as they stand when the listener runs.
    // For the third hit the counter reads 3 while the label still reads 2 / 3, because completion
    // doesn't refresh it.
    Chain()->SubscribeOnGotHit(listener, [&] {
        events.push_back("hit " + std::to_string(point->HitsMade()) + " (" + point->progressText->text() + ")");
    });
    Chain()->SubscribeOnConstructed(listener, [&] { events.push_back("constructed"); });
    Chain()->SubscribeOnFullyUnlocked(listener, [&] { events.push_back("fully unlocked"); });

    // Beside the scaffold, within reach.
    PlaceAt(kConstructionAt - Vector3{0.0f, 0.0f, 1.0f});
    // Three hits have to be struck, so the limit is 600 steps rather than the 120 used for
    // payments.
    ASSERT_TRUE(StepUntil([&] { return Chain()->IsOpen(); }, 600));
    EXPECT_EQ(
        events,
        (std::vector<std::string>{"hit 1 (1 / 3)", "hit 2 (2 / 3)", "constructed", "fully unlocked", "hit 3 (2 / 3)"}))
        << "the completing hit shows no progress and is told after the construction";
    EXPECT_FALSE(Chain()->CanBeConstructed());
    EXPECT_FALSE(Player().IsHitting()) << "the player let go of the finished point";

    // The chain opens before the mesh is ready, so the test waits instead of checking at once.
    ASSERT_TRUE(StepUntil([&] { return Walkable(onTile); }, 120)) << "the mesh is rebuilt over the new ground";
    EXPECT_TRUE(Tile()->IsOpen());
    // The player still stands beside the finished point, which gives further hits a chance to show
    // up as a sixth event.
    RunSeconds(1.0f);
    EXPECT_EQ(events.size(), 5u) << "hits after completion are ignored";

    Restart();
    LoadTile(TileChain({{CurrencyType::Wood, 2}}, true, 3));
    EXPECT_TRUE(Chain()->IsOpen());
    EXPECT_FALSE(Chain()->constructionPoint);
    // No waiting this time: the tile is open before the world's mesh is first built.
    EXPECT_TRUE(Walkable(onTile)) << "an open tile is in the world's first mesh";
}

// Compares the two ways a tile opens. In play the openables hear "open" after the animation; on
// load they hear "open now" with no hidden state before it.
TEST_F(UnlockChainTest, ATileOpenedInPlayWaitsForItsAnimationWhileOneOpenOnLoadOpensAtOnce) {
    // Set anew by each load through the builder below; after a restart it must not be read until
    // LoadTile has run.
    RecordingOpenable* openable = nullptr;
    auto build = [&openable](content::WorldBuilder& world, const content::GroundTileBuilder::Tile& tile) {
        auto* animation = tile.tile->gameObject()->AddComponent<ScaleAnimationForUnlockable>();
        animation->apearAnimation = true;
        animation->objectsToAppear = {tile.tile->openedVisuals->transform()};
        tile.tile->unlockAnimation = animation;
        engine::GameObject* rock = engine::GameObject::Create("Rock On Tile", world.Root().transform());
        openable = rock->AddComponent<RecordingOpenable>();
        tile.tile->RegisterOpenable(openable);
        // The second registration is deliberate: a duplicate must not lead to a second call.
        tile.tile->RegisterOpenable(openable);
    };
    LoadTile(TileChain({{CurrencyType::Wood, 1}}, false), build);
    EXPECT_EQ(openable->calls, std::vector<std::string>{"hidden now"}) << "told once at load, though registered twice";
    const float duration = Tile()->unlockAnimation->TotalAnimationDuration();
    EXPECT_FLOAT_EQ(duration, 0.5f);

    Carry(CurrencyType::Wood, 1);
    PlaceAt(kPurchaseAt, 1);
    ASSERT_TRUE(StepUntil([] { return Chain()->IsOpen(); }, 120));
    EXPECT_FALSE(Tile()->IsOpen());
    // Runs to 0.4 s of the 0.5 s animation, where the closed look must still stand; the next 0.2 s
    // pass its end at 0.6 s.
    RunSeconds(duration - 0.1f);
    EXPECT_TRUE(Tile()->closedVisuals->activeSelf()) << "the closed look stays while the animation runs";
    EXPECT_FALSE(Tile()->openedVisuals->activeSelf());
    RunSeconds(0.2f);
    EXPECT_TRUE(Tile()->IsOpen());
    EXPECT_TRUE(Tile()->openedVisuals->activeSelf());
    EXPECT_FALSE(Tile()->closedVisuals->activeSelf());
    EXPECT_EQ(openable->calls, (std::vector<std::string>{"hidden now", "open"}));

    Restart();
    LoadTile(TileChain({{CurrencyType::Wood, 1}}, false), build);
    EXPECT_TRUE(Tile()->IsOpen());
    EXPECT_TRUE(Tile()->openedVisuals->activeSelf());
    EXPECT_EQ(openable->calls, std::vector<std::string>{"open now"});
    auto* late = engine::GameObject::Create("Late")->AddComponent<RecordingOpenable>();
    // Registering after the tile has settled gives an immediate answer, so objects created later
    // needn't wait for the next change.
    Tile()->RegisterOpenable(late);
    EXPECT_EQ(late->calls, std::vector<std::string>{"open now"}) << "a late openable is told the state at once";
}

TEST_F(UnlockChainTest, APaidChainWhoseConstructionIsAlreadyCompleteOpensAtOnceAsARestartWould) {
    // Construction is switched on but needs 0 hits, so it is complete before the first one and the
    // payment must open the chain by itself.
    LoadTile(TileChain({{CurrencyType::Wood, 1}}, true, 0));
    engine::GameObject* listener = engine::GameObject::Create("Listener");
    int fullyUnlocked = 0;
    // The returned value tells whether the subscription was accepted; it is while the chain is
    // still closed.
    ASSERT_TRUE(Chain()->SubscribeOnFullyUnlocked(listener, [&] { ++fullyUnlocked; }));
    Carry(CurrencyType::Wood, 1);
    PlaceAt(kPurchaseAt, 1);
    ASSERT_TRUE(StepUntil([] { return !Chain()->CanBePurchased(); }, 120));
    EXPECT_TRUE(Chain()->IsOpen());
    EXPECT_FALSE(Chain()->CanBeConstructed());
    // Exactly one call, although purchase and construction finish together.
    EXPECT_EQ(fullyUnlocked, 1);
    // Gives the tile, which has no animation here, and the finished point a moment to follow the
    // chain.
    RunSeconds(0.1f);
    EXPECT_TRUE(Tile()->IsOpen());
    EXPECT_FALSE(Chain()->constructionPoint) << "the finished point removed itself";

    Restart();
    LoadTile(TileChain({{CurrencyType::Wood, 1}}, true, 0));
    EXPECT_TRUE(Chain()->IsOpen());
    EXPECT_TRUE(Tile()->IsOpen());
}

// A chain counts as open from the start either because it has no purchase point or because it is
// flagged so. Neither the price of 3 Wood nor the 2 hits then matter.
TEST_F(UnlockChainTest, ChainsOpenFromTheStartRemoveTheirPoints) {
    struct Case {
        const char* what;
        bool purchasePoint;
        bool openFromStart;
    };
    for (const Case c : {Case{"without a purchase point", false, false}, Case{"open from the start", true, true}}) {
        SCOPED_TRACE(c.what);
        LoadTile(TileChain({{CurrencyType::Wood, 3}}, true, 2),
                 [c](content::WorldBuilder&, const content::GroundTileBuilder::Tile& tile) {
                     if (!c.purchasePoint) {
                         engine::Object::DestroyImmediate(tile.chain->purchaser->gameObject());
                         // Both the object and the reference go while the world is being built, so
                         // the chain initialises with no purchase point at all.
                         tile.chain->purchaser = nullptr;
                     }
                     tile.chain->isOpenFromStart = c.openFromStart;
                 });
        EXPECT_TRUE(Chain()->IsOpen());
        EXPECT_TRUE(Tile()->IsOpen());
        // The chain is open at once, but its points are checked a frame later, when their removal
        // has taken effect.
        Frames(1);
        EXPECT_FALSE(Chain()->constructionPoint);
        EXPECT_FALSE(Chain()->purchaser);
        Restart();
    }
}

// Checks the answer given from saved records alone. The plot costs 4 Wood and needs 2 hits: 4 paid
// and 2 hits is open, 1 hit is not, and 3 paid is not even with both hits made. A record marked as
// bought counts as paid with no amounts listed.
TEST_F(UnlockChainTest, TheRecordsTellWhetherAChainIsOpenBeforeItInitialises) {
    struct Case {
        const char* what;
        std::vector<Resource> paid;
        bool bought;
        int hits;
        bool open;
    };
    const Case cases[] = {
        {"paid and built", {{CurrencyType::Wood, 4}}, false, 2, true},
        {"bought and built", {}, true, 2, true},
        {"paid, not built", {{CurrencyType::Wood, 4}}, false, 1, false},
        {"not paid", {{CurrencyType::Wood, 3}}, false, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The records are named after the plot's id with a suffix, and are filled in before the
        // load so that the chain finds them. saveCost holds what has been paid, not what is left.
        auto* purchase = SaveController::GetSaveObject<PurchasePointSave>("plot_purchase_point");
        purchase->saveCost = c.paid;
        purchase->isBought = c.bought;
        SaveController::GetSaveObject<ConstructingPointSave>("plot_building_point")->value = c.hits;
        // A building on the closed tile: it initialises only when the tile opens.
        engine::Ref<BuildingComplexBehavior> chain;
        // The tile's own price is never paid, so it stays closed and keeps the plot on it
        // inactive.
        LoadTile(TileChain({{CurrencyType::Wood, 1}}, false),
                 [&chain](content::WorldBuilder& world, const content::GroundTileBuilder::Tile& tile) {
                     chain =
                         content::BuildingPlotBuilder::Build(
                             world, "Plot", {0.0f, 0.0f, 24.0f}, {3.0f, 3.0f},
                             {"plot", {{CurrencyType::Wood, 4}}, {2.0f, 0.0f, 22.0f}, true, 2, {-2.0f, 0.0f, 22.0f}},
                             tile.tile)
                             .chain;
                 });
        ASSERT_TRUE(chain);
        EXPECT_FALSE(chain->IsInitialised()) << "hidden with its closed tile";
        EXPECT_FALSE(chain->gameObject()->activeSelf());
        EXPECT_EQ(chain->LookUpIsOpen(), c.open);
        // Asked again after the lookup, because a lookup that initialised the chain as a side
        // effect would give the same answer above and go unnoticed.
        EXPECT_FALSE(chain->IsInitialised()) << "looking up initialises nothing";
        Restart();
    }
}

// Unlike a tile, a building swaps its looks as soon as it unlocks; what waits for the animation is
// the rebuilding of the mesh.
TEST_F(UnlockChainTest, ABuildingOpenedInPlayShowsItsOpenLookAtOnceAndRebuildsTheMeshAfterItsAnimation) {
    engine::Ref<BuildingBehavior> building;
    LoadWorld([&building](content::WorldBuilder& world) {
        auto plot = content::BuildingPlotBuilder::Build(world, "Plot", {0.0f, 0.0f, 8.0f}, {3.0f, 3.0f},
                                                        {"plot", {{CurrencyType::Wood, 2}}, kPurchaseAt, false, 0, {}});
        auto* animation = plot.building->gameObject()->AddComponent<ScaleAnimationForUnlockable>();
        // Sets only the scaling part; the whole animation lasts 0.7 s, and that is the time the
        // rebuild waits for.
        animation->scaleDuration = 0.5f;
        plot.building->unlockAnimation = animation;
        building = plot.building;
    });
    ASSERT_TRUE(building);
    EXPECT_FALSE(building->openedVisuals->activeSelf()) << "a plot on no tile opens its chain on the next frame";
    EXPECT_TRUE(building->closedVisuals->activeSelf());

    Carry(CurrencyType::Wood, 2);
    PlaceAt(kPurchaseAt, 1);
    ASSERT_TRUE(StepUntil([&] { return building->IsUnlocked(); }, 120));
    EXPECT_TRUE(building->openedVisuals->activeSelf());
    EXPECT_FALSE(building->closedVisuals->activeSelf());
    const std::string rebuilt = "[Building]: the navigation mesh is rebuilt around plot";
    // Looks at 0.6 s and again at 0.9 s, one on each side of the animation's end at 0.7 s.
    RunSeconds(0.6f);
    EXPECT_EQ(LogIndex(rebuilt), -1) << "not before the animation's 0.7 s";
    RunSeconds(0.3f);
    EXPECT_NE(LogIndex(rebuilt), -1);
}

TEST_F(UnlockChainTest, TheConstructionPointShowsTheIconOfThePlayersWorkWhenThePlayerHasOne) {
    struct Case {
        InteractionAnimationType work;
        bool hasIcon;
    };
    for (const Case& c :
         {Case{InteractionAnimationType::Building, true}, Case{InteractionAnimationType::Pulling, false}}) {
        SCOPED_TRACE(std::string(ToString(c.work)));
        content::UnlockChainSettings settings = TileChain({{CurrencyType::Wood, 2}});
        // Each kind of work gets its own id, so the second case doesn't load the first one's paid
        // record.
        settings.id = "tile_" + std::string(ToString(c.work));
        // The work type is set during each load, because a restart rebuilds the point and the type
        // isn't carried over by the test's settings.
        const auto load = [this, &settings, &c] {
            LoadTile(settings, [&c](content::WorldBuilder&, const content::GroundTileBuilder::Tile& tile) {
                tile.chain->constructionPoint->interactionAnimationType = c.work;
            });
        };
        load();
        Carry(CurrencyType::Wood, 2);
        VisitPurchasePoint(1.0f);
        ASSERT_TRUE(Chain()->CanBeConstructed());
        engine::Sprite* icon = Chain()->GetConstrutionIcon();
        if (c.hasIcon) {
            ASSERT_NE(icon, nullptr);
            // Compared by pointer: the chain must hand out the very sprite the player's
            // interaction data holds for this work.
            EXPECT_EQ(icon, Player().Interaction().GetAnimationData(c.work).interactionIcon.get());
        } else {
            EXPECT_EQ(icon, nullptr) << "bare-handed work has no icon of its own";
        }

        Restart();
        // The price was paid before the restart, so the chain is ready for construction without
        // another visit.
        load();
        ASSERT_TRUE(Chain()->CanBeConstructed());
        EXPECT_EQ(Chain()->GetConstrutionIcon(), icon) << "a paid chain loaded again shows the same icon";
        Restart();
    }
}

// Covers a show that interrupts a hide. If the old hide ran on to its end, it would switch off a
// canvas the player is standing near.
TEST_F(UnlockChainTest, ConstructionCanvasStaysUpWhenThePlayerComesBackWhileItIsHiding) {
    LoadTile(TileChain({{CurrencyType::Wood, 2}}));
    Carry(CurrencyType::Wood, 2);
    VisitPurchasePoint(1.0f);
    ASSERT_TRUE(Chain()->CanBeConstructed());
    engine::GameObject* canvas = Construction()->canvas->gameObject();
    // Noted before anything is shown, as the scale the canvas must return to after both the show
    // and the hide.
    const Vector3 shownScale = canvas->transform()->localScale();
    EXPECT_FALSE(canvas->activeSelf()) << "far from the point";

    // The canvas shows at 6 units from the point and hides at 12, so moving between these two
    // places crosses its range.
    const Vector3 near = kConstructionAt - Vector3{0.0f, 0.0f, 6.0f};
    const Vector3 far = kConstructionAt - Vector3{0.0f, 0.0f, 12.0f};
    PlaceAt(near);
    RunSeconds(0.5f);
    ASSERT_TRUE(canvas->activeSelf());
    // Two steps begin the hide without finishing it, which the next check confirms: the canvas is
    // still active.
    PlaceAt(far, 2);  // the hide animation has begun
    ASSERT_TRUE(canvas->activeSelf());
    PlaceAt(near, 2);
    // Waits well beyond the 0.5 s in which a full hide completes below, so a hide left running
    // would have shown its effect.
    RunSeconds(1.0f);
    EXPECT_TRUE(canvas->activeSelf()) << "the hiding that was cut short does not hide the canvas";
    EXPECT_EQ(canvas->transform()->localScale(), shownScale);

    PlaceAt(far);
    RunSeconds(0.5f);
    EXPECT_FALSE(canvas->activeSelf());
    EXPECT_EQ(canvas->transform()->localScale(), shownScale) << "the hide puts the scale back for the next show";
}

// The total picks the format and the parts fill it in. 25 hours is more than one hour, so hours
// and minutes show, with 25 wrapping to 1; 61 seconds gives 1m:01s.
TEST(UnlockCanvasTest, TheCountdownCompareTotalsButShowsComponents) {
    using std::chrono::hours;
    using std::chrono::milliseconds;
    using std::chrono::minutes;
    using std::chrono::seconds;
    const std::pair<milliseconds, const char*> cases[] = {
        {hours(1) + minutes(5) + seconds(7), "1h:05m"},
        {hours(25), "1h:00m"},  // the hours of the day only
        {hours(1), "0m:00s"},  // not more than an hour, and 60 minutes show as 0
        {minutes(3) + seconds(5), "3m:05s"},
        {seconds(61), "1m:01s"},
        {seconds(60), "0m:00s"},
        {seconds(42), "0m:42s"},
    };
    for (const auto& [left, text] : cases) EXPECT_EQ(UnlockCanvas::CountdownText(left), text) << left.count();
}

TEST_F(UnlockChainTest, EveryCountedConstructionHitCostsEnergyAndIsStruckWithTheHammer) {
    EnergySystemDatabase energyData("Energy");
    energyData.maxEnergyPoints = 100.0f;
    energyData.energyCostForBuilding = 2.0f;
    // Set before LoadTile, so the energy controller is already switched on and has its costs when
    // the world starts. AddAllControllers comes first because the lines after it look up the
    // controller it adds.
    addControllers = [this, &energyData](engine::GameObject& holder) {
        AddAllControllers(holder);
        holder.GetComponent<EnergyController>()->isEnergyEnabled = true;
        holder.GetComponent<EnergyController>()->energySystemDatabase = &energyData;
    };
    LoadTile(TileChain({{CurrencyType::Wood, 2}}, true, 3));
    // Set after the load and below the maximum of 100, so a change in either direction would be
    // visible.
    EnergyController::SetEnergyPoints(50.0f);
    Carry(CurrencyType::Wood, 2);
    VisitPurchasePoint(1.0f);
    ASSERT_TRUE(Chain()->CanBeConstructed());

    PlaceAt(kConstructionAt - Vector3{0.0f, 0.0f, 1.0f});
    std::string held;
    ASSERT_TRUE(StepUntil(
        [&] {
            // The player may hold no tool on some steps, so the name of the last one seen is kept
            // rather than read at the end.
            if (ToolBehavior* tool = Player().Interaction().ActiveToolBehavior()) held = tool->gameObject()->name();
            return Chain()->IsOpen();
        },
        600));
    EXPECT_EQ(held, "Hammer");
    // The extra second would reveal energy spent on hits after completion. Three hits at 2 each
    // take 50 down to 44.
    RunSeconds(1.0f);
    EXPECT_FLOAT_EQ(EnergyController::EnergyPoints(), 44.0f) << "three hits, the completing one included";
}

}  // namespace
