// What each kind of mission waits for, when it is already satisfied, and how
// it shows its progress.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/platform/Log.h"
#include "game/missions/CollectMission.h"
#include "game/missions/HelperMission.h"
#include "game/missions/ReachLocationMission.h"
#include "game/missions/UpgradeMission.h"
#include "game/upgrades/GlobalUpgradesController.h"
#include "game/upgrades/GlobalUpgradesDatabase.h"
#include "game/upgrades/GlobalUpgradesEventsHandler.h"
#include "game/upgrades/MovementSpeedUpgrade.h"
#include "game/upgrades/SimpleIntUpgrade.h"
#include "tests/game/missions/MissionsFixture.h"

namespace missions_test {
namespace {

using Veltrane::CollectMission;
using Veltrane::GlobalUpgradeType;
using Veltrane::HelperMission;
using Veltrane::ReachLocationMission;
using Veltrane::UpgradeMission;

class KindsTest : public MissionsTest {};

TEST_F(KindsTest, ACollectMissionCountsOnlyGainsOfItsKindAfterItStarted) {
    // Fifty wood would cover the amount of 10 five times over, so a mission that looked at the
    // balance would finish at once.
    CurrenciesController::Add(CurrencyType::Wood, 50);
    auto* mission = Add<CollectMission>("m0");
    mission->currencyType = CurrencyType::Wood;
    mission->amount = 10;
    StartChain();
    EXPECT_EQ(mission->GetProgress(), 0.0f) << "wood held before the start does not count";

    CurrenciesController::Add(CurrencyType::Wood, 4);
    EXPECT_TRUE(mission->IsDirty());
    EXPECT_EQ(mission->GetFormattedProgress(), "4/10 <sprite name=Wood>");
    EXPECT_FLOAT_EQ(mission->GetProgress(), 0.4f);
    // None of the next three calls moves the count from 4. The wood goes from 54 to 51 and is then
    // set to 200, a rise that is still no gain, and the stone is of another kind.
    CurrenciesController::Substract(CurrencyType::Wood, 3);
    CurrenciesController::Add(CurrencyType::Stone, 9);
    CurrenciesController::Set(CurrencyType::Wood, 200);
    EXPECT_EQ(mission->Record()->CollectedItems, 4) << "spending, other kinds and a set are ignored";
    // The 4 counted so far and these 6 make 10, which finishes the mission inside the call.
    CurrenciesController::Add(CurrencyType::Wood, 6);
    EXPECT_EQ(mission->MissionStage(), Stage::Finished);
    EXPECT_EQ(mission->GetProgress(), 1.0f);
    EXPECT_EQ(mission->GetFormattedProgress(), "10/10 <sprite name=Wood>");

    mission->OnUIUpdated();
    CurrenciesController::Add(CurrencyType::Wood, 1);
    EXPECT_EQ(mission->Record()->CollectedItems, 10) << "a finished mission stopped listening";
}

TEST_F(KindsTest, ACollectMissionWhoseCountAlreadySufficesFinishesRightAfterItsStart) {
    auto* restored = Add<CollectMission>("m0");
    restored->amount = 3;
    // The record stands for an earlier session that stopped with 3 of 3 collected and the mission
    // still active.
    auto* record = Record<CollectMission::Save>("Veltrane.CollectMission", "m0");
    record->missionStage = Stage::Active;
    record->CollectedItems = 3;
    std::vector<Stage> stages;
    restored->OnStageChanged.Add([&](Stage, Stage current) { stages.push_back(current); });
    StartChain();
    // The stage still passes through Active before Finished, unlike an upgrade or helper mission
    // that is satisfied at activation.
    EXPECT_EQ(stages, (std::vector<Stage>{Stage::Active, Stage::Finished}));
}

TEST_F(KindsTest, ACollectMissionOfNothingFinishesAtOnceAndReadsZeroWhileActive) {
    auto* mission = Add<CollectMission>("m0");
    mission->amount = 0;
    // Starts at a value no progress can have, so a listener that was never called would fail the
    // check for 0.
    float progressWhileActive = -1.0f;
    // The mission is active only for a moment inside StartChain, so its progress has to be read
    // from the event. With an amount of 0 there is nothing to divide by, and it reads 0.
    mission->OnStageChanged.Add([&](Stage, Stage current) {
        if (current == Stage::Active) progressWhileActive = mission->GetProgress();
    });
    StartChain();
    EXPECT_EQ(progressWhileActive, 0.0f);
    EXPECT_EQ(mission->MissionStage(), Stage::Finished);
}

class ReachTest : public MissionsTest {
protected:
    // The target lies at (10, 0, 0). The mission is added but not started, since each test decides
    // first whether there is a player and where.
    void SetUp() override {
        MissionsTest::SetUp();
        target = engine::GameObject::Create("Target")->transform();
        target->setPosition({10.0f, 0.0f, 0.0f});
        mission = Add<ReachLocationMission>("m0");
        mission->targetLocation = target;
    }
    // The tag is what the mission finds the player by, so it has to be set before the chain
    // starts.
    engine::Transform* AddPlayer(engine::Vector3 at) {
        engine::GameObject* player = engine::GameObject::Create("Player");
        player->setTag("Player");
        player->transform()->setPosition(at);
        return player->transform();
    }

    engine::Transform* target = nullptr;
    ReachLocationMission* mission = nullptr;
};

TEST_F(ReachTest, ThePlayerAtTheRadiusReachesItAtTheFirstCheckAfterAFifthOfASecond) {
    // Exactly 3 units from the target, which still counts as reached.
    AddPlayer({10.0f, 0.0f, 3.0f});
    StartChain();
    EXPECT_EQ(mission->GetFormattedProgress(), "Not Reached");
    // The two runs end at 0.18 s and at 0.22 s, on either side of the first check. Until then the
    // mission stays active although the player already stands in the circle.
    RunSeconds(0.18f);
    EXPECT_EQ(mission->MissionStage(), Stage::Active);
    RunSeconds(0.04f);
    EXPECT_EQ(mission->MissionStage(), Stage::Finished);
    EXPECT_EQ(mission->GetFormattedProgress(), "Reached!");
    EXPECT_TRUE(mission->Record()->Reached);
    // Once finished, the repeated check is stopped.
    EXPECT_FALSE(mission->IsInvoking(ReachLocationMission::kCheckOperation));
}

TEST_F(ReachTest, PassingThroughTheCircleBetweenTwoChecksIsMissed) {
    engine::Transform* player = AddPlayer({0.0f, 0.0f, 0.0f});
    StartChain();
    RunSeconds(0.3f);  // the first check, at 0.2 s, saw the player away
    // The player stands on the target from 0.3 s to 0.5 s, and no check falls in that time. The
    // mission sees only where the player is at a check, not the way taken in between.
    player->setPosition({10.0f, 0.0f, 0.0f});
    RunSeconds(0.2f);
    player->setPosition({0.0f, 0.0f, 0.0f});
    RunSeconds(1.0f);
    EXPECT_EQ(mission->MissionStage(), Stage::Active);
    // The distance is the root of 1 + 4, about 2.24, inside the radius of 3. This time the player
    // stays until a check comes.
    player->setPosition({11.0f, 0.0f, 2.0f});
    RunSeconds(0.5f);
    EXPECT_EQ(mission->MissionStage(), Stage::Finished);
}

TEST_F(ReachTest, WithoutAPlayerItSaysSoAndStaysActive) {
    StartChain();
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error,
                              "ReachLocationMission: No player found! Make sure player is tagged as 'Player'."));
    // The player is looked for at the start only, so one that appears later is not noticed even
    // right on the target.
    AddPlayer({10.0f, 0.0f, 0.0f});
    RunSeconds(2.0f);
    EXPECT_EQ(mission->MissionStage(), Stage::Active);
}

class UpgradeTest : public MissionsTest {
protected:
    // Registers one global upgrade, the movement speed. The upgrade has to be in the database and
    // the database in the controller before Initialise runs.
    void SetUp() override {
        MissionsTest::SetUp();
        speed = std::make_unique<Veltrane::MovementSpeedUpgrade>("Speed");
        speed->globalUpgradeType = GlobalUpgradeType::MovementSpeed;
        // Three entries make three levels. The index counts from 0 and the level from 1, so a
        // fresh upgrade at index 0 is at level 1.
        speed->upgrades = {{}, {}, {}};
        database = std::make_unique<Veltrane::GlobalUpgradesDatabase>("Upgrades");
        database->upgrades = {speed.get()};
        auto* upgrades = engine::GameObject::Create("Upgrades")->AddComponent<Veltrane::GlobalUpgradesController>();
        upgrades->upgradesDatabase = database.get();
        upgrades->Initialise();
    }
    // The scene goes first, because its controller points to the database, and the database goes
    // before the upgrade it points to.
    void TearDown() override {
        MissionsTest::TearDown();
        database.reset();
        speed.reset();
    }
    UpgradeMission* AddUpgradeMission(GlobalUpgradeType type, int level) {
        auto* mission = Add<UpgradeMission>("m0");
        mission->globalUpgradeType = type;
        mission->upgradeLevel = level;
        return mission;
    }
    // Stands in for a purchase without the price. The index is raised before the event goes out,
    // because a listening mission checks the level during the event.
    void Buy() {
        speed->SetUpgradeIndex(speed->UpgradeIndex() + 1);
        Veltrane::GlobalUpgradesEventsHandler::InvokeOnUpgraded(GlobalUpgradeType::MovementSpeed, speed.get());
    }

    std::unique_ptr<Veltrane::MovementSpeedUpgrade> speed;
    std::unique_ptr<Veltrane::GlobalUpgradesDatabase> database;
};

TEST_F(UpgradeTest, AGlobalUpgradeMissionFinishesWhenTheLevelIsBoughtAndHighlightsUntilDeactivated) {
    auto* mission = AddUpgradeMission(GlobalUpgradeType::MovementSpeed, 3);
    mission->highlightInTheList = true;
    mission->highlightTheUIButton = true;
    StartChain();
    EXPECT_EQ(mission->MissionStage(), Stage::Active);
    EXPECT_TRUE(speed->IsHighlighted());
    EXPECT_TRUE(page->IsUpgradesButtonHighlighted());
    // From index 0 to 1, which is level 2. Progress knows no part of the way: it is 0 until level
    // 3 is reached and then 1.
    Buy();
    EXPECT_EQ(mission->MissionStage(), Stage::Active) << "level 2 of 3";
    EXPECT_EQ(mission->GetProgress(), 0.0f);
    Buy();
    EXPECT_EQ(mission->MissionStage(), Stage::Finished);
    EXPECT_EQ(mission->GetProgress(), 1.0f);
    // Finishing by a purchase takes both highlights off at once. The next test shows the other
    // case, where the level was met at activation and the highlight waits for Deactivate.
    EXPECT_FALSE(speed->IsHighlighted());
    EXPECT_FALSE(page->IsUpgradesButtonHighlighted());
}

TEST_F(UpgradeTest, LevelOneOnAFreshUpgradeFinishesAtActivationAndKeepsItsHighlightsUntilTheNextMission) {
    auto* mission = AddUpgradeMission(GlobalUpgradeType::MovementSpeed, 1);
    mission->highlightInTheList = true;
    std::vector<Stage> stages;
    mission->OnStageChanged.Add([&](Stage, Stage current) { stages.push_back(current); });
    StartChain();
    // The level is checked before the mission starts, so listeners never see Active.
    EXPECT_EQ(stages, std::vector<Stage>{Stage::Finished}) << "finished without starting";
    EXPECT_TRUE(speed->IsHighlighted());
    mission->Deactivate();
    EXPECT_FALSE(speed->IsHighlighted());
}

TEST_F(UpgradeTest, AnUnregisteredGlobalUpgradeIsReportedAndTheMissionWaitsWithoutIt) {
    // Only the movement speed is in the database, so no upgrade can be found for this type.
    auto* mission = AddUpgradeMission(GlobalUpgradeType::Capacity, 2);
    StartChain();
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "[Perks]: Upgrade with type Capacity isn't registered!"));
    EXPECT_EQ(mission->Upgrade(), nullptr);
    EXPECT_EQ(mission->MissionStage(), Stage::Active);
    EXPECT_EQ(mission->GetProgress(), 0.0f);
    // Neither the event of another upgrade nor one of the mission's own type with a null upgrade
    // may finish it or fail on the missing upgrade.
    Buy();
    Veltrane::GlobalUpgradesEventsHandler::InvokeOnUpgraded(GlobalUpgradeType::Capacity, nullptr);
    RunSeconds(2.0f);
    EXPECT_EQ(mission->MissionStage(), Stage::Active);
}

TEST_F(UpgradeTest, ALevelReachedAtActivationIsNotFinishedAgainByALaterPurchase) {
    auto* mission = AddUpgradeMission(GlobalUpgradeType::MovementSpeed, 1);
    StartChain();
    ASSERT_EQ(mission->MissionStage(), Stage::Finished);
    // Time for the finished mission to be collected and its reward paid; the coins are read after
    // that, so any second payment would show as a difference.
    RunSeconds(1.1f);
    ASSERT_EQ(mission->MissionStage(), Stage::Collected);
    const int coins = CurrenciesController::Get(CurrencyType::Coins);
    // Level 2 also meets the wanted level 1, so the mission would finish again if its stage did
    // not hold it back.
    Buy();
    RunSeconds(2.0f);
    EXPECT_EQ(mission->MissionStage(), Stage::Collected) << "still listening until the next mission, but done";
    EXPECT_EQ(CurrenciesController::Get(CurrencyType::Coins), coins) << "the reward is paid once";
}

// A building's own upgrade: the mission listens to that upgrade and leads the
// player to its building.
class LocalUpgradeMissionTest : public MissionsTest {
protected:
    // The building's upgrade has three stages, the first of which it owns from the start, so
    // levels 1 to 3 can be asked for. The upgrade is handed to the mission directly and needs no
    // database or controller.
    UpgradeMission* AddLocal(int level) {
        auto* building = engine::GameObject::Create("Sawmill");
        building->transform()->setPosition({7.0f, 0.0f, -3.0f});
        local = building->AddComponent<Veltrane::SimpleIntUpgrade>();
        local->stages = {{{CurrencyType::Coins, 0}, 1}, {{CurrencyType::Coins, 5}, 2}, {{CurrencyType::Coins, 9}, 3}};
        auto* mission = Add<UpgradeMission>("m0");
        mission->upgradeType = Veltrane::UpgradeType::Local;
        mission->localUpgrade = local;
        mission->upgradeLevel = level;
        return mission;
    }
    // Set by AddLocal; the component belongs to the building in the scene.
    Veltrane::SimpleIntUpgrade* local = nullptr;
};

TEST_F(LocalUpgradeMissionTest, ItFinishesWhenItsBuildingsUpgradeReachesTheLevelAndLeadsToTheBuilding) {
    auto* mission = AddLocal(3);
    mission->highlightInTheList = true;
    StartChain();
    EXPECT_EQ(mission->Upgrade(), local);
    EXPECT_EQ(mission->MissionStage(), Stage::Active);
    EXPECT_TRUE(local->IsHighlighted());
    // The preview leads to the building that carries the upgrade, with no target set on the
    // mission.
    EXPECT_EQ(mission->GetPreviewPosition(), (engine::Vector3{7.0f, 0.0f, -3.0f}));
    // The upgrade tells the mission by itself here; no event is raised by hand as Buy does for a
    // global one.
    local->UpgradeStage();
    EXPECT_EQ(mission->MissionStage(), Stage::Active) << "level 2 of 3";
    EXPECT_EQ(mission->GetProgress(), 0.0f);
    // Raised at level 2 of 3, when the mission is still waiting.
    Veltrane::GlobalUpgradesEventsHandler::InvokeOnUpgraded(GlobalUpgradeType::None, nullptr);
    EXPECT_EQ(mission->MissionStage(), Stage::Active) << "the global hub is not its business";
    local->UpgradeStage();
    EXPECT_EQ(mission->MissionStage(), Stage::Finished);
    EXPECT_EQ(mission->GetProgress(), 1.0f);
    EXPECT_FALSE(local->IsHighlighted());
}

TEST_F(LocalUpgradeMissionTest, ALevelAlreadyOwnedFinishesAtActivationWithoutStarting) {
    auto* mission = AddLocal(1);
    std::vector<Stage> stages;
    mission->OnStageChanged.Add([&](Stage, Stage current) { stages.push_back(current); });
    StartChain();
    EXPECT_EQ(stages, std::vector<Stage>{Stage::Finished});
}

TEST_F(LocalUpgradeMissionTest, ADeactivatedMissionNoLongerListensToItsUpgrade) {
    auto* mission = AddLocal(3);
    StartChain();
    // Leaves the stage at Active. The two upgrades that follow reach the wanted level 3, so a
    // mission still listening would finish.
    mission->Deactivate();
    local->UpgradeStage();
    local->UpgradeStage();
    EXPECT_EQ(mission->MissionStage(), Stage::Active);
}

TEST_F(KindsTest, AHelperMissionFinishesWhenItsWorkerOpensOrAtOnceWhenItIsOpenAlready) {
    auto* worker = engine::GameObject::Create("Worker")->AddComponent<Veltrane::HelperBehavior>();
    worker->transform()->setPosition({3.0f, 0.0f, 4.0f});
    auto* mission = Add<HelperMission>("m0");
    mission->helperBehavior = worker;
    mission->showPositionPointer = true;
    StartChain();
    EXPECT_EQ(mission->MissionStage(), Stage::Active);
    ASSERT_NE(mission->PositionPointer(), nullptr);
    // The pointer stands 4 units above the worker.
    EXPECT_EQ(mission->PositionPointer()->Position(), (engine::Vector3{3.0f, 4.0f, 4.0f}));
    worker->OnLinkedElementOpened();
    EXPECT_EQ(mission->MissionStage(), Stage::Finished);
    EXPECT_EQ(mission->GetProgress(), 1.0f);
    EXPECT_EQ(mission->PositionPointer(), nullptr);

    // The same worker is open by now. This mission joins after the chain was started, so it is
    // initialised and activated by hand, and it goes to Finished without passing through Active.
    auto* again = Add<HelperMission>("m1");
    again->helperBehavior = worker;
    std::vector<Stage> stages;
    again->OnStageChanged.Add([&](Stage, Stage current) { stages.push_back(current); });
    again->Initialise();
    again->Activate();
    EXPECT_EQ(stages, std::vector<Stage>{Stage::Finished});
}

}  // namespace
}  // namespace missions_test
