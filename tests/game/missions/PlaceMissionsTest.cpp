// The missions that wait for a place: a sub-world entrance, a world-change
// zone, an unlock chain; and the guidance through sub-worlds.

#include <gtest/gtest.h>

#include "content/worlds/WorldBuilder.h"
#include "content/worlds/elements/GroundTileBuilder.h"
#include "game/buildings/GroundTileComplexBehavior.h"
#include "game/missions/GroundUnlockMission.h"
#include "game/missions/SubworldEnterMission.h"
#include "game/missions/WorldChangeMission.h"
#include "game/world/SubworldEntrance.h"
#include "game/world/WorldBehavior.h"
#include "game/world/WorldChangeZoneBehavior.h"
#include "tests/game/missions/MissionsFixture.h"

namespace missions_test {
namespace {

using Veltrane::GroundUnlockMission;
using Veltrane::SubworldEnterMission;
using Veltrane::WorldChangeMission;

class PlaceTest : public MissionsTest {
protected:
    static int Coins() { return CurrenciesController::Get(CurrencyType::Coins); }
};

// The chain runs m0 (enter the tent, 5 coins) and then m1 (use the jetty, 10 coins). Each event is
// raised by hand, and the stage and coins are read straight after it with no frame between, so
// finishing and claiming must both happen inside the Invoke call.
TEST_F(PlaceTest, EnteringTheSubworldOrTheZoneFinishesAndClaimsInTheSameStep) {
    auto* entrance = engine::GameObject::Create("Tent Entrance")->AddComponent<Veltrane::SubworldEntrance>();
    entrance->transform()->setPosition({1.0f, 0.0f, -17.0f});
    auto* zone = engine::GameObject::Create("Jetty")->AddComponent<Veltrane::WorldChangeZoneBehavior>();
    zone->transform()->setPosition({12.0f, 0.0f, -9.0f});
    auto* enter = Add<SubworldEnterMission>("m0");
    enter->subworldEntrance = entrance;
    enter->showPositionPointer = true;
    auto* change = Add<WorldChangeMission>("m1", MissionRewardType::Resources, 10);
    change->worldChangeZone = zone;
    change->showPositionPointer = true;
    StartChain();

    ASSERT_NE(enter->PositionPointer(), nullptr);
    // The entrance stands at height 0 and the pointer at height 4, so the pointer is lifted by 4
    // units and keeps the x and z of its place.
    EXPECT_EQ(enter->PositionPointer()->Position(), (engine::Vector3{1.0f, 4.0f, -17.0f}));
    EXPECT_EQ(enter->GetProgress(), 0.0f);
    // The zone fires out of turn while m0 is active. A mission that subscribed when the chain was
    // loaded would finish here and pay its 10 coins too early.
    zone->OnWorldChangeZoneEntered.Invoke();
    EXPECT_EQ(change->MissionStage(), Stage::Uninitialised) << "only the active mission listens";
    entrance->SubworldEntered.Invoke();
    EXPECT_EQ(enter->MissionStage(), Stage::Collected);
    EXPECT_EQ(enter->GetProgress(), 1.0f);
    EXPECT_EQ(Coins(), 5);
    EXPECT_FALSE(MissionsController::IsClaimPending()) << "the claim cancelled the automatic one";
    RunSeconds(3.1f);

    ASSERT_EQ(MissionsController::ActiveMission(), change);
    EXPECT_EQ(change->PositionPointer()->Position(), (engine::Vector3{12.0f, 4.0f, -9.0f}));
    // The first mission is already collected, so a second entry must pay nothing: the purse stays
    // at 5, and only the jetty's 10 bring it to 15.
    entrance->SubworldEntered.Invoke();
    EXPECT_EQ(Coins(), 5);
    zone->OnWorldChangeZoneEntered.Invoke();
    EXPECT_EQ(change->MissionStage(), Stage::Collected);
    EXPECT_EQ(Coins(), 15);
}

// A world root and a mission whose target lies in the sub-world behind an
// entrance.
class SubworldGuidanceTest : public MissionsTest {
protected:
    // The base set-up comes first because Add parents the mission to the holder made there. The
    // target lies 200 units along x from the door, so a guide that points at the wrong one of the
    // two cannot pass by chance.
    void SetUp() override {
        MissionsTest::SetUp();
        world = engine::GameObject::Create("World")->AddComponent<Veltrane::WorldBehavior>();
        Veltrane::WorldController::SetWorldBehavior(world);
        entrance = engine::GameObject::Create("Tent Entrance")->AddComponent<Veltrane::SubworldEntrance>();
        entrance->transform()->setPosition({1.0f, 0.0f, -17.0f});
        target = engine::GameObject::Create("Chest in the tent")->transform();
        target->setPosition({201.0f, 0.0f, 2.0f});
        mission = Add<SubworldEnterMission>("m0");
        mission->subworldEntrance = entrance;
        mission->isTargetInSubworld = true;
        mission->useCustomTargetPosition = true;
        mission->customTargetPosition = target;
        mission->showGuidingArrow = true;
    }
    // Needs a live guiding arrow, so a test asserts that it is not null before calling this.
    engine::Vector3 ArrowTarget() const { return mission->GuidingArrow()->TargetPosition(); }

    Veltrane::WorldBehavior* world = nullptr;
    Veltrane::SubworldEntrance* entrance = nullptr;
    engine::Transform* target = nullptr;
    SubworldEnterMission* mission = nullptr;
};

TEST_F(SubworldGuidanceTest, OutsideTheGuideLeadsToTheDoorAndEveryPassageRebuildsIt) {
    StartChain();
    ASSERT_NE(mission->GuidingArrow(), nullptr);
    EXPECT_EQ(ArrowTarget(), entrance->transform()->position()) << "outside: to the door";
    EXPECT_EQ(mission->GetPreviewPosition(), entrance->transform()->position());

    const Veltrane::ArrowPointerCase* before = mission->GuidingArrow();
    // The passage is announced by the world's handler and not by the entrance's own event. That
    // event would finish the mission, and then there would be no rebuilt guide to compare.
    world->SubworldHandler().OnSubworldEnetered.Invoke();
    EXPECT_NE(mission->GuidingArrow(), before) << "a new guide after a passage";
    EXPECT_TRUE(before->IsDisabled());
    before = mission->GuidingArrow();
    world->SubworldHandler().OnSubworldLeft.Invoke();
    EXPECT_NE(mission->GuidingArrow(), before);

    // Entering finishes the mission. Leaving afterwards is the event that rebuilt the guide above,
    // so a handler still subscribed would bring an arrow back.
    entrance->SubworldEntered.Invoke();
    world->SubworldHandler().OnSubworldLeft.Invoke();
    EXPECT_EQ(mission->GuidingArrow(), nullptr) << "a finished mission no longer listens";
}

// The chain that waits for its price is the road's (tests/app): its mission
// starts there and finishes when the land opens.
TEST_F(PlaceTest, AGroundMissionOfAnOpenChainFinishesAtOnceWithoutStarting) {
    engine::Scene* worldScene = engine->CreateScene("World");
    content::WorldBuilder builder(*worldScene, "World");
    const auto open =
        content::GroundTileBuilder::Build(builder, {0.0f, 0.0f, 30.0f}, {12.0f, 12.0f},
                                          {"tile_north", {{CurrencyType::Wood, 5}}, {0.0f, 0.0f, 20.0f}, false, 0, {}});
    // The chain has a price of 5 Wood and the player has none. The flag opens it without payment
    // and is set before the frame in which the chain is initialised.
    open.chain->isOpenFromStart = true;
    auto* done = Add<GroundUnlockMission>("m1");
    done->groundTile = open.chain;
    EXPECT_EQ(done->MissionUIType(), Veltrane::MissionUICase::Type::Build);
    // The key is "world", the world id, " mission", the class name and the mission id joined in
    // that order, the same form that the fixture's Record builds. A change in any part would lose
    // progress already saved under the old key.
    EXPECT_EQ(done->GetSaveString(), "worldw1 missionVeltrane.GroundUnlockMissionm1");
    // The chain is loaded but not started, so that the listener below can be attached before the
    // mission is activated by hand.
    LoadChain();
    Step();
    ASSERT_TRUE(open.chain->IsInitialised());
    EXPECT_EQ(done->LinkedBuilding(), open.chain);
    EXPECT_EQ(done->GetDefaultPreviewPosition(), open.chain->Position());

    std::vector<Stage> stages;
    // Attached after loading, the listener records only what Activate causes. A single Finished
    // entry shows that no earlier stage was announced and that the reward was not collected within
    // the same call.
    done->OnStageChanged.Add([&](Stage, Stage current) { stages.push_back(current); });
    done->Activate();
    EXPECT_EQ(stages, std::vector<Stage>{Stage::Finished}) << "finished without starting";
    EXPECT_EQ(done->GetProgress(), 1.0f);
}

}  // namespace
}  // namespace missions_test
