// Buildings bought for what they are: the tent that arms its sub-world's
// door, and the rowboat, ramp and bridge that only stand in their opened look
// (the ramp and the bridge walkable once the mesh takes them in).

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "content/worlds/elements/SpecialBuildingBuilder.h"
#include "content/worlds/elements/SubworldBuilder.h"
#include "content/worlds/elements/SubworldEntranceBuilder.h"
#include "engine/navigation/NavMesh.h"
#include "game/upgrades/GlobalUpgradesController.h"
#include "tests/game/buildings/UnlockChainFixture.h"

using namespace Veltrane;
using engine::Vector3;

namespace {

// Adds pricing, paying and height sampling to the shared fixture. Both tests follow the same path:
// load a world with a priced building, pay at the fixture's purchase point, then read what opening
// changed.
class SpecialBuildingsTest : public UnlockChainFixture {
protected:
    // The cost list stays empty for 0 wood, so Priced("tent", 0) has nothing to pay, while
    // Priced("tent", 2) asks for 2 Wood. Construction is off with 0 hits, so the payment alone
    // completes the chain.
    static content::UnlockChainSettings Priced(const char* id, int wood) {
        std::vector<Resource> cost;
        if (wood > 0) cost.push_back({CurrencyType::Wood, wood});
        return {id, cost, kPurchaseAt, false, 0, {}};
    }
    // The height of the mesh nearest above the ground at the point, or
    // below 0 when nothing is there.
    static float MeshHeight(Vector3 point) {
        engine::NavMeshHit hit;
        // The search radius is 1, wide enough to reach a raised surface from a point near it. A
        // miss gives -1, which lies outside the 0.2 tolerance around both the ground and the
        // raised heights, so a hole in the mesh fails the checks.
        if (!engine::NavMesh::SamplePosition(point, hit, 1.0f, engine::NavMesh::AllAreas)) return -1.0f;
        return hit.position.y;
    }
    void Pay(int wood) {
        // Carry sets the amount rather than adding to it, so the player arrives with exactly this
        // much wood.
        Carry(CurrencyType::Wood, wood);
        VisitPurchasePoint(1.0f);
    }
    // Loads a fresh world and refills the caller's reference, so after a Restart the tent may be
    // read only once this has run again. The door needs the sub-world's root and the tent needs
    // the door, which fixes the order of building.
    void LoadTent(int price, engine::Ref<TentBuilding>& tent) {
        LoadWorld([price, &tent](content::WorldBuilder& world) {
            content::SubworldBuilder inside(world, "Tent", {200.0f, 0.0f, 0.0f}, {8.0f, 8.0f});
            inside.SetSpawnPoint({200.0f, 0.0f, 0.0f});
            SubworldEntrance* door = content::SubworldEntranceBuilder::Build(world, "Tent Entrance", inside.Root(),
                                                                             {6.0f, 0.0f, 4.0f}, {9.0f, 0.0f, 4.0f});
            tent = content::SpecialBuildingBuilder::Tent(world, *door, Priced("tent", price)).building;
        });
        Step(2);
    }
};

TEST_F(SpecialBuildingsTest, ATentBuiltInPlayLeavesItsDoorUnarmedWhileOneStandingAtLoadLetsThePlayerIn) {
    engine::Ref<TentBuilding> tent;
    LoadTent(2, tent);
    ASSERT_TRUE(tent);
    ASSERT_FALSE(tent->IsUnlocked());
    ASSERT_TRUE(tent->entrance->FirstTimeEnabled) << "as the door was built";
    Pay(2);
    ASSERT_TRUE(tent->IsUnlocked());
    EXPECT_TRUE(tent->openedVisuals->activeSelf());
    EXPECT_FALSE(tent->entrance->FirstTimeEnabled) << "the player in the doorway is not swallowed";

    // The save survives, so the 2 wood paid above still count and nothing is paid here.
    Restart();
    LoadTent(2, tent);
    ASSERT_TRUE(tent->IsUnlocked()) << "paid in the earlier run";
    EXPECT_TRUE(tent->entrance->FirstTimeEnabled);

    Restart();
    engine::Ref<TentBuilding> free;
    LoadTent(0, free);
    EXPECT_TRUE(free->IsUnlocked()) << "no price: open from the start";
    EXPECT_TRUE(free->entrance->FirstTimeEnabled);
}

TEST_F(SpecialBuildingsTest, TheRowboatRampAndBridgeOnlyShowTheirOpenedLookTheRampAndBridgeWalkable) {
    struct Case {
        const char* id;
        std::function<BuildingBehavior*(content::WorldBuilder&, const content::UnlockChainSettings&)> build;
        // Read only when walkedHeight is above 0, so the rowboat can leave it empty.
        Vector3 walkedAt;  // a point of the look above the ground, or none
        float walkedHeight;
    };
    const Case cases[] = {
        {"rowboat",
         [](content::WorldBuilder& world, const content::UnlockChainSettings& unlock) {
             return content::SpecialBuildingBuilder::Rowboat(world, {6.0f, 0.0f, 4.0f}, 90.0f, unlock).building;
         },
         {},
         0.0f},
        {"ramp",
         [](content::WorldBuilder& world, const content::UnlockChainSettings& unlock) {
             return content::SpecialBuildingBuilder::Ramp(world, {4.0f, 0.0f, 4.0f}, 0.9f, 2.0f, false, unlock)
                 .building;
         },
         {5.5f, 0.6f, 4.0f},
         0.6f},
        {"bridge",
         [](content::WorldBuilder& world, const content::UnlockChainSettings& unlock) {
             // The deck runs from x 4 to x 10, so the sample at x 7 is its middle.
             return content::SpecialBuildingBuilder::Bridge(world, {4.0f, 0.0f, 4.0f}, {10.0f, 0.0f, 4.0f}, 1.6f,
                                                            unlock)
                 .building;
         },
         {7.0f, 0.3f, 4.0f},
         content::SpecialBuildingBuilder::kBridgeDeckHeight},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        engine::Ref<BuildingBehavior> building;
        // Progress is saved under the id, and Restart keeps the save, so a distinct id per case
        // stops one building from loading with another's payment.
        LoadWorld([&](content::WorldBuilder& world) { building = c.build(world, Priced(c.id, 2)); });
        Step(2);
        ASSERT_TRUE(building);
        EXPECT_FALSE(building->openedVisuals->activeSelf());
        EXPECT_TRUE(building->closedVisuals->activeSelf());
        // The mesh follows its geometry to within a voxel or so.
        constexpr float kMeshTolerance = 0.2f;
        // Before the payment the height must lie within 0.2 of 0; afterwards the ramp must read
        // between 0.4 and 0.8. The two ranges don't overlap, so an unchanged mesh can't pass both
        // checks.
        if (c.walkedHeight > 0.0f) {
            EXPECT_NEAR(MeshHeight(c.walkedAt), 0.0f, kMeshTolerance) << "only the ground before";
        }

        Pay(2);
        ASSERT_TRUE(building->IsUnlocked());
        EXPECT_TRUE(building->openedVisuals->activeSelf());
        EXPECT_FALSE(building->closedVisuals->activeSelf());
        EXPECT_NE(LogIndex(std::string("[Building]: ") + c.id + " opens"), -1);
        EXPECT_TRUE(GlobalUpgradesController::PageUpgrades().empty()) << "no upgrades of their own";
        if (c.walkedHeight > 0.0f) {
            // The mesh is rebuilt some time after the building opens. Sampling before this log
            // line could still read the old ground.
            ASSERT_TRUE(StepUntil([&] {
                return LogIndex(std::string("[Building]: the navigation mesh is rebuilt around ") + c.id) != -1;
            }));
            EXPECT_NEAR(MeshHeight(c.walkedAt), c.walkedHeight, kMeshTolerance);
        }
        Restart();
    }
}

}  // namespace
