// Digging: the weighted draw, the controller keeping spots out, the points
// and their saved fixed spots, and what a dug spot gives.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "content/worlds/elements/ChestBuilder.h"
#include "engine/core/Engine.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Log.h"
#include "game/chests/ChestBehavior.h"
#include "game/digging/DiggingController.h"
#include "game/digging/DiggingSpawnPoint.h"
#include "game/digging/DiggingSpotBehavior.h"
#include "game/digging/WeightedChoice.h"
#include "game/digging/WeightedList.h"
#include "game/tools/UnlockableToolsController.h"
#include "tests/game/chests/ChestsFixture.h"

using namespace Veltrane;
using engine::Vector3;

namespace {

// With weights 2 and 3, a draw of 2 is reached by the first sum, 2, and takes entry 0. A draw of 3
// passes it and is reached by the second sum, 5, taking entry 1. An empty list yields no index,
// while a list of zero weights still yields the first.
TEST(WeightedChoiceTest, TheFirstEntryWhoseRunningSumReachesTheDrawIsTaken) {
    struct Case {
        std::vector<int> weights;
        int draw;
        std::optional<std::size_t> taken;
    };
    const Case cases[] = {
        // Equal weights of 1: r = k takes entry k - 1, so the last is never taken.
        {{1, 1, 1}, 0, 0},
        {{1, 1, 1}, 1, 0},
        {{1, 1, 1}, 2, 1},
        // A draw of 0 takes the first entry even at weight 0.
        {{0, 5}, 0, 0},
        {{0, 5}, 1, 1},
        {{0, 5}, 4, 1},
        {{2, 3}, 2, 0},
        {{2, 3}, 3, 1},
        {{0, 0}, 0, 0},
        {{}, 0, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WeightedChoice::PickIndexFor(
                      c.weights, [](int w) { return w; }, c.draw),
                  c.taken)
            << "draw " << c.draw << " over " << c.weights.size() << " weights";
}

TEST(WeightedChoiceTest, AListOfEqualWeightsOfOneNeverGivesItsLastItem) {
    engine::Random::InitState(3);
    WeightedList<int> list;
    list.items = {{1, 10}, {1, 20}, {1, 30}};
    EXPECT_EQ(list.TotalWeight(), 3);
    std::set<int> seen;
    // Draws run from 0 to 2, below the total of 3. 0 and 1 both take the item 10 and 2 takes 20;
    // the item 30 would need a draw of 3. Dereferencing is fine because the list has items; an
    // empty one returns no value, as checked below.
    for (int i = 0; i < 300; ++i) seen.insert(*list.GetRandomItem());
    EXPECT_EQ(seen, (std::set<int>{10, 20}));
    EXPECT_FALSE(WeightedList<int>().GetRandomItem().has_value());
}

// What the next spot will hold. The template's setup reads these values when a spot is
// instantiated, not when the template is made, so a test must change them before it activates the
// controller or instantiates a spot.
struct SpotSettings {
    ResourcesList drop{{CurrencyType::Wood, 5}};
    int single = 2;
    float chestChance = 0.0f;
    ResourcesList chestDrop{{CurrencyType::Stone, 3}};
};

// Adds a spot template and a digging controller to the chest world. The controller is initialised
// but left inactive, so a test can place its points and adjust the settings before calling
// Activate.
class DiggingTest : public ChestsFixture {
protected:
    void SetUp() override {
        ChestsFixture::SetUp();
        // The setup captures the fixture itself, so later changes to the spot settings reach spots
        // built afterwards.
        spotTemplate = std::make_unique<engine::ObjectTemplate>("Digging Spot", [this](engine::GameObject& root) {
            auto* spot = root.AddComponent<DiggingSpotBehavior>();
            spot->drop = spotSettings.drop;
            spot->valueOfSingleDropItem = spotSettings.single;
            spot->chestSpawnChance = spotSettings.chestChance;
            spot->chestPrefab = &content::ChestBuilder::Template();
            spot->chestDrop = spotSettings.chestDrop;
        });
        controller = engine::GameObject::Create("Game Controller")->AddComponent<DiggingController>();
        controller->Initialise();
        settings.prefabs.items = {{1, spotTemplate.get()}};
    }
    void TearDown() override {
        // The world is torn down before the template is freed, because the settings refer to the
        // template by raw pointer.
        ChestsFixture::TearDown();
        spotTemplate.reset();
    }

    // The point is not registered here: a test calls OnWorldLoaded itself, after any further
    // setup. Passing false for the ground leaves the point closed until OnGroundOpen is called.
    DiggingSpawnPoint* Point(Vector3 at, bool groundOpen = true) {
        engine::GameObject* object = engine::GameObject::Create("Point");
        object->transform()->setPosition(at);
        auto* point = object->AddComponent<DiggingSpawnPoint>();
        if (groundOpen) point->OnGroundOpen(true);
        return point;
    }
    // A point with a spot of its own, dug once for good.
    DiggingSpawnPoint* FixedPoint(const std::string& saveId, bool forGlobalSpawn) {
        // OnWorldLoaded is left to the test, so that it can take hold of the placed spot before
        // loading decides whether it stays. The save id links points made in separate loads to the
        // same record.
        DiggingSpawnPoint* point = Point({-5, 0, 0});
        point->isManuallyPlacedInWorld = true;
        point->uniqueSaveID = saveId;
        point->useForGlobalSpawn = forGlobalSpawn;
        engine::GameObject* spot = spotTemplate->Instantiate(Vector3{-5, 0, 0}, engine::Quaternion::identity());
        point->manualDiggingPoint = spot->GetComponent<DiggingSpotBehavior>();
        return point;
    }
    // A single hit is enough to dig a spot out.
    static void Dig(DiggingSpotBehavior& spot) { spot.GetHit({0, 0, -2}, true, nullptr); }
    std::vector<ChestBehavior*> Chests() const { return engine->FindObjectsOfType<ChestBehavior>(); }

    SpotSettings spotSettings;
    std::unique_ptr<engine::ObjectTemplate> spotTemplate;
    DiggingController* controller = nullptr;
    DiggingSpawnSettings settings;
};

TEST_F(DiggingTest, TheFirstBatchComesAtOnceThenOneADelayWhileTheCountIsAtMostTheMaximum) {
    // Six points, more than the four spots expected, so that spawning stops because of the maximum
    // and not for want of room.
    for (int i = 0; i < 6; ++i) {
        DiggingSpawnPoint* point = Point({static_cast<float>(i * 3), 0, 0});
        point->OnWorldLoaded();
    }
    settings.startActivePoints = 2;
    settings.maxActivePoints = 3;
    // Equal ends take the chance out of the delay: a spot is due after exactly one second.
    settings.spawnDelay = {1.0f, 1.0f};
    controller->Activate(settings);
    EXPECT_EQ(DiggingController::activeDiggingPoints.size(), 2u);

    // Slightly more than the delay, so the frame on which the third spot is due has surely run.
    Run(1.02f);
    EXPECT_EQ(DiggingController::activeDiggingPoints.size(), 3u);
    Run(1.0f);
    EXPECT_EQ(DiggingController::activeDiggingPoints.size(), 4u) << "3 out is still at most 3: a fourth comes";
    // With 4 out the count is above the maximum of 3, so further delays bring nothing. The wait
    // also gives the fourth spot time to finish growing before its scale is checked.
    Run(3.0f);
    EXPECT_EQ(DiggingController::activeDiggingPoints.size(), 4u) << "never a fifth";
    for (const auto& spot : DiggingController::activeDiggingPoints) {
        EXPECT_TRUE(spot->IsActive());
        EXPECT_EQ(spot->transform()->localScale(), Vector3::one()) << "grown in";
        EXPECT_FALSE(spot->LinkedSpawnPoint()->IsActive()) << "its point is taken";
    }

    controller->Disable();
    // The two lists are static and don't belong to one controller. Unload is what empties them, or
    // points from this world would be candidates in the next.
    DiggingController::Unload();
    EXPECT_TRUE(DiggingController::activeDiggingPoints.empty());
    EXPECT_TRUE(DiggingController::registeredSpawnPoints.empty());
}

TEST_F(DiggingTest, AWorldWithoutTemplatesIsToldAtEveryAttemptAndGetsNoSpot) {
    engine::LogCapture log(false);
    // An open, registered point is there, which leaves the empty template list as the only reason
    // for failing.
    Point({0, 0, 0})->OnWorldLoaded();
    settings.prefabs.items.clear();
    settings.startActivePoints = 3;
    controller->Activate(settings);
    // The three starting attempts report separately; the first failure doesn't end the batch.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 3);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, DiggingController::kNoPrefabsError));
    EXPECT_TRUE(DiggingController::activeDiggingPoints.empty());
}

TEST_F(DiggingTest, ASpotOnClosedGroundWaitsHiddenAndGrowsInWhenTheGroundOpens) {
    DiggingSpawnPoint* point = Point({0, 0, 0}, false);
    point->OnWorldLoaded();
    settings.startActivePoints = 1;
    controller->Activate(settings);
    // The closed point is still chosen and linked to a spot. Only the spot's showing waits for the
    // ground.
    DiggingSpotBehavior* spot = point->ActivePointBehavior();
    ASSERT_NE(spot, nullptr);
    EXPECT_FALSE(spot->IsActive());

    point->OnGroundOpen(false);
    EXPECT_TRUE(spot->IsActive());
    // Opening starts the growth from zero, and no frame has run yet to enlarge it.
    EXPECT_EQ(spot->transform()->localScale(), Vector3::zero());
    Run(DiggingSpotBehavior::kSpawnAnimationDuration + 0.05f);
    EXPECT_EQ(spot->transform()->localScale(), Vector3::one());
}

TEST_F(DiggingTest, ADugSpotThrowsItsDropsAndFreesItsPointThreeSecondsLater) {
    DiggingSpawnPoint* point = Point({0, 0, 0});
    point->OnWorldLoaded();
    settings.startActivePoints = 1;
    controller->Activate(settings);
    // A Ref turns false once its object is destroyed, where a raw pointer would dangle and could
    // not be tested after the delay.
    engine::Ref<DiggingSpotBehavior> spot = point->ActivePointBehavior();
    Dig(*spot);
    // 5 wood in pieces of 2 makes two drops, and the last one carries the remainder: 2 and 3.
    EXPECT_EQ(DropsOut(CurrencyType::Wood), (std::vector<std::int32_t>{2, 3}));
    EXPECT_FALSE(spot->IsActive());
    EXPECT_FALSE(point->IsActive()) << "not a candidate while the dug spot stays";
    // A dug spot goes on counting as out until it is destroyed, so it still takes up room under
    // the maximum.
    EXPECT_EQ(DiggingController::activeDiggingPoints.size(), 1u);

    Run(DiggingSpawnPoint::kDisableDelay + 0.05f);
    EXPECT_FALSE(spot) << "destroyed";
    EXPECT_TRUE(point->IsActive());
    EXPECT_TRUE(DiggingController::activeDiggingPoints.empty());
}

TEST_F(DiggingTest, AFixedSpotDugOnceDoesNotComeBackWhenTheWorldLoadsAgain) {
    DiggingSpawnPoint* point = FixedPoint("dig_fixed", false);
    point->OnWorldLoaded();
    EXPECT_TRUE(DiggingController::registeredSpawnPoints.empty()) << "not for global spawning";
    DiggingSpotBehavior* fixed = point->ActivePointBehavior();
    ASSERT_NE(fixed, nullptr);
    Dig(*fixed);
    // The record is marked at the moment of digging, before the delay has passed, so leaving early
    // doesn't bring the spot back.
    EXPECT_TRUE(SaveRecord<DiggingPointSave>("dig_fixed")->IsCollected);
    Run(DiggingSpawnPoint::kDisableDelay + 0.05f);

    // The next load: the level brings its fixed spot again.
    DiggingSpawnPoint* reloaded = FixedPoint("dig_fixed", true);
    // Taken before loading, since loading clears the point's own link to the collected spot.
    engine::Ref<DiggingSpotBehavior> again = reloaded->manualDiggingPoint.get();
    reloaded->OnWorldLoaded();
    // Destruction isn't complete as soon as OnWorldLoaded returns; a few frames let it take effect
    // before the Ref is tested.
    Run(0.05f);
    EXPECT_FALSE(again);
    EXPECT_EQ(reloaded->ActivePointBehavior(), nullptr);
    // The first point was not for global spawning, so the one entry is the reloaded point.
    EXPECT_EQ(DiggingController::registeredSpawnPoints.size(), 1u) << "free for global spawning now";
}

TEST_F(DiggingTest, ADugChestIsUnlockedOnTheSharedRecordAndOpensOnceItsColliderIsBack) {
    // Dug chests share one save record. Marking it opened stands for a chest dug and emptied
    // earlier; unless digging clears the mark, the new chest would count as opened already.
    SaveRecord<ChestSave>(DiggingSpotBehavior::kDiggingChestSaveId)->IsOpened = true;
    // A chance of 1 makes the chest certain. It has to be set before Activate builds the spot.
    spotSettings.chestChance = 1.0f;
    DiggingSpawnPoint* point = Point({0, 0, 0});
    point->OnWorldLoaded();
    settings.startActivePoints = 1;
    controller->Activate(settings);
    Dig(*point->ActivePointBehavior());

    EXPECT_TRUE(DropsOut(CurrencyType::Wood).empty()) << "a chest instead of the drops";
    ASSERT_EQ(Chests().size(), 1u);
    ChestBehavior* chest = Chests().front();
    EXPECT_FALSE(SaveRecord<ChestSave>(DiggingSpotBehavior::kDiggingChestSaveId)->IsOpened);
    EXPECT_TRUE(chest->IsActive()) << "unlocked";
    auto* box = chest->GetComponent<engine::BoxCollider>();
    EXPECT_FALSE(box->enabled());
    // The chest is hit only after this wait, once its collider is enabled again.
    Run(DiggingSpotBehavior::kChestColliderDelay + 0.05f);
    EXPECT_TRUE(box->enabled());

    chest->GetHit({0, 0, -2}, true, nullptr);
    // The chest gives its own 3 stone in single pieces, not the spot's wood in pieces of 2.
    EXPECT_EQ(DropsOut(CurrencyType::Stone), (std::vector<std::int32_t>{1, 1, 1}));
}

TEST_F(DiggingTest, ASpotCannotBeDugWhileTheShovelIsLocked) {
    UnlockableToolsDatabase tools("Tools");
    UnlockableTool shovel;
    shovel.toolType = InteractionAnimationType::Digging;
    tools.unlockableTools = {shovel};
    auto* toolsController = engine::GameObject::Create("Tools")->AddComponent<UnlockableToolsController>();
    // The database must be assigned before Initialise, which sets up the tools from it.
    toolsController->database = &tools;
    toolsController->Initialise();

    DiggingSpotBehavior* spot = spotTemplate->Instantiate(Vector3{0, 0, 0}, engine::Quaternion::identity())
                                    ->GetComponent<DiggingSpotBehavior>();
    EXPECT_FALSE(spot->IsHittable());
    UnlockableToolsController::UnlockTool(InteractionAnimationType::Digging);
    // The same spot becomes hittable: the lock is looked up when asked, not stored when the spot
    // is built.
    EXPECT_TRUE(spot->IsHittable());
}

}  // namespace
