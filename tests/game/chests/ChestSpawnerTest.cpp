// Chest spawners: the chance, the delay, the record that keeps an opened
// chest from coming back, the respawn after an opening, and the pending
// attempts a stop or the spawner's end cancels.

#include <gtest/gtest.h>

#include <vector>

#include "content/worlds/elements/ChestBuilder.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "game/chests/ChestBehavior.h"
#include "game/chests/ChestSpawner.h"
#include "tests/game/chests/ChestsFixture.h"

using namespace Veltrane;
using engine::Vector3;

namespace {

// Makes spawners that share one save id, so within a test a chest opened through one spawner marks
// the record the others read.
class ChestSpawnerTest : public ChestsFixture {
protected:
    // The delays are ranges to draw from. The tests pass equal ends, such as {2, 2}, or a single
    // number, so that the drawn time is fixed and the waits can be exact. The drop of 4 wood in
    // single values of 2 comes out as 2 and 2.
    ChestSpawner* MakeSpawner(float chance, DuoFloat delay, DuoFloat respawn) {
        engine::GameObject* object = engine::GameObject::Create("Spawner");
        object->transform()->setPosition({3, 0, 0});
        auto* spawner = object->AddComponent<ChestSpawner>();
        spawner->uniqueSaveID = "spawner_a";
        spawner->chestPrefab = &content::ChestBuilder::Template();
        spawner->spawnChance = chance;
        spawner->spawnDelay = delay;
        spawner->respawnDelay = respawn;
        spawner->drop = {{CurrencyType::Wood, 4}};
        spawner->valueOfSingleDropItem = 2;
        return spawner;
    }
    // Asks the engine and not the spawner, so a chest the spawner no longer holds is counted too.
    std::vector<ChestBehavior*> Chests() const { return engine->FindObjectsOfType<ChestBehavior>(); }
};

TEST_F(ChestSpawnerTest, AChanceOfZeroNeverSpawnsAndHiddenGroundStopsEveryAttempt) {
    ChestSpawner* never = MakeSpawner(0.0f, 0.0f, 0.0f);
    // Twenty rounds with two triggers each, so a small chance applied by mistake would be likely
    // to show.
    for (int i = 0; i < 20; ++i) {
        never->OnWorldLoaded();
        never->OnGroundOpen(true);
    }
    ChestSpawner* hidden = MakeSpawner(1.0f, 0.0f, 0.0f);
    // The ground is hidden before the load is announced, so the spawner has to remember this and
    // refuse the attempt even at a chance of 1.
    hidden->OnGroundHidden(true);
    hidden->OnWorldLoaded();
    Run(0.2f);
    EXPECT_TRUE(Chests().empty());
}

TEST_F(ChestSpawnerTest, OnOpenGroundTheLoadAndTheGroundEachMakeTheirOwnAttemptAfterTheDrawnDelay) {
    ChestSpawner* spawner = MakeSpawner(1.0f, {2.0f, 2.0f}, 0.0f);
    spawner->OnWorldLoaded();
    spawner->OnGroundOpen(true);
    // The ground's attempt falls due at 2 seconds and the load's a frame later. Nothing may stand
    // at 1.9, and both have come by 2.1.
    Run(1.9f);
    EXPECT_TRUE(Chests().empty());
    EXPECT_TRUE(spawner->IsSpawnPending());
    Run(0.2f);
    ASSERT_EQ(Chests().size(), 2u) << "two attempts, two chests on one record";
    ChestBehavior* chest = spawner->SpawnedChest();
    EXPECT_EQ(chest->transform()->position(), (Vector3{3, 0, 0}));
    EXPECT_TRUE(chest->IsUnlocked());
    EXPECT_EQ(chest->drop, (ResourcesList{{CurrencyType::Wood, 4}}));
}

TEST_F(ChestSpawnerTest, AnOpenedChestIsFollowedByAFreshOneAfterTheRespawnDelayButNotAfterARestart) {
    ChestSpawner* spawner = MakeSpawner(1.0f, 0.0f, {5.0f, 5.0f});
    spawner->OnWorldLoaded();
    // The load's attempt waits a frame even with a delay of 0, so a few frames have to pass before
    // the chest exists.
    Run(0.05f);
    ASSERT_EQ(Chests().size(), 1u);
    ChestBehavior* first = spawner->SpawnedChest();
    first->GetHit({3, 0, -2}, true, nullptr);
    EXPECT_EQ(DropsOut(CurrencyType::Wood), (std::vector<std::int32_t>{2, 2}));
    // A fresh handle with the spawner's id sees the state the chest wrote, which shows that both
    // go through the same record.
    EXPECT_TRUE(SaveRecord<ChestSave>("spawner_a")->IsOpened);

    // 4.9 seconds stays just short of the respawn delay of 5, and the next 0.2 steps over it.
    Run(4.9f);
    EXPECT_TRUE(Chests().empty()) << "the opened one shrank away; the next waits";
    Run(0.2f);
    ASSERT_EQ(Chests().size(), 1u);
    ChestBehavior* second = spawner->SpawnedChest();
    EXPECT_NE(second, first);
    EXPECT_FALSE(SaveRecord<ChestSave>("spawner_a")->IsOpened) << "the respawn starts from a shut record";
    EXPECT_TRUE(second->IsActive());

    // Opened again, and the world loads anew before the respawn: the record
    // keeps the spawner idle.
    second->GetHit({3, 0, -2}, true, nullptr);
    // The unload drops the respawn that the second opening scheduled. The new load then finds the
    // record still marked as opened and makes no chest, so 6 seconds pass with nothing spawned.
    spawner->OnWorldUnloaded();
    spawner->OnWorldLoaded();
    Run(6.0f);
    EXPECT_TRUE(Chests().empty());
}

TEST_F(ChestSpawnerTest, AStoppedOrDestroyedSpawnerCancelsEveryPendingAttempt) {
    struct Case {
        const char* name;
        bool destroy;
    };
    for (const Case& c : {Case{"world unloaded", false}, Case{"spawner destroyed", true}}) {
        SCOPED_TRACE(c.name);
        ChestSpawner* spawner = MakeSpawner(1.0f, {2.0f, 2.0f}, 0.0f);
        // The load's attempt waits a frame, the ground's is drawn at once:
        // two scheduled spawns, the load's one frame later.
        spawner->OnWorldLoaded();
        spawner->OnGroundOpen(true);
        // Long enough for the load's attempt to get past its frame, so both spawns are scheduled
        // when the stop comes and both have to be cancelled.
        Run(0.1f);
        ASSERT_TRUE(spawner->IsSpawnPending());
        if (c.destroy) {
            // The spawner isn't asked about pending spawns on this path, since it goes away with
            // its object. Only the missing chests are checked.
            engine::Object::Destroy(spawner->gameObject());
        } else {
            spawner->OnWorldUnloaded();
            EXPECT_FALSE(spawner->IsSpawnPending());
        }
        Run(3.0f);
        EXPECT_TRUE(Chests().empty());
    }
}

// Covers the two other moments an unload can meet: a load in the same frame, whose attempt has not
// been scheduled yet, and a respawn waiting out its 5 seconds after an opening.
TEST_F(ChestSpawnerTest, AnUnloadCancelsTheLoadsAttemptBeforeItsFrameAndAScheduledRespawn) {
    ChestSpawner* early = MakeSpawner(1.0f, 0.0f, 0.0f);
    early->OnWorldLoaded();
    early->OnWorldUnloaded();
    Run(0.2f);
    EXPECT_TRUE(Chests().empty());

    ChestSpawner* spawner = MakeSpawner(1.0f, 0.0f, {5.0f, 5.0f});
    spawner->OnWorldLoaded();
    Run(0.05f);
    ASSERT_EQ(Chests().size(), 1u);
    spawner->SpawnedChest()->GetHit({3, 0, -2}, true, nullptr);
    spawner->OnWorldUnloaded();
    // Outlasts the 5 second respawn delay. The opened chest shrinks away in that time, so any
    // chest found now would be a new one.
    Run(6.0f);
    EXPECT_TRUE(Chests().empty());
}

}  // namespace
