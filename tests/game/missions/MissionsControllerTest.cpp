// The chain of a world: which mission is active, the claim and its timing,
// the rewards, and what happens without a chain, a panel or a mission.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/platform/Log.h"
#include "game/missions/CollectMission.h"
#include "game/missions/MissionSave.h"
#include "tests/game/missions/MissionsFixture.h"

namespace missions_test {
namespace {

using Veltrane::CollectMission;

class ChainTest : public MissionsTest {
protected:
    // A chain of collect missions of one wood each, five coins apiece.
    std::vector<CollectMission*> AddCollectChain(int count) {
        std::vector<CollectMission*> chain;
        for (int i = 0; i < count; ++i) {
            // Ids follow the index, m0, m1 and so on, and the order of adding is the order of the
            // chain. Tests that prepare a saved record rely on these ids.
            chain.push_back(Add<CollectMission>("m" + std::to_string(i)));
            chain.back()->amount = 1;
        }
        return chain;
    }
    // The default of one wood is the full goal of a mission from AddCollectChain, so a single call
    // finishes the active one.
    static void GatherWood(int amount = 1) { CurrenciesController::Add(CurrencyType::Wood, amount); }
    static int Coins() { return CurrenciesController::Get(CurrencyType::Coins); }
};

TEST(MissionReward, TheScaledAmountRoundsHalfToEven) {
    struct Case {
        int amount;
        float multiplier;
        int expected;
    };
    // Ties go to the even neighbour: 5 x 0.5 = 2.5 gives 2, 7 x 0.5 = 3.5 gives 4 and 5 x 1.5 =
    // 7.5 gives 8. The same holds below zero, where -2.5 gives -2. Rounding halves away from zero
    // would fail the first, fifth and sixth rows.
    const Case cases[] = {
        {5, 0.5f, 2}, {7, 0.5f, 4}, {3, 1.0f, 3}, {5, 1.5f, 8}, {-5, 0.5f, -2}, {10, 0.25f, 2}, {0, 3.0f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.amount) + " x " + std::to_string(c.multiplier));
        EXPECT_EQ(Mission::ScaledRewardAmount(c.amount, c.multiplier), c.expected);
    }
}

TEST_F(ChainTest, ARewardAddsItsScaledAmountOnceCollectsAndRunsTheCompletionEvent) {
    auto* mission = Add<CollectMission>("m0", MissionRewardType::Resources, 7);
    int completions = 0;
    mission->onMissionCompleted.Add([&] { ++completions; });
    // 7 x 0.5 = 3.5 rounds to 4 coins. No chain is running, so the payment, the stage and the
    // event all come from ApplyReward itself.
    mission->ApplyReward(0.5f);
    EXPECT_EQ(Coins(), 4);
    EXPECT_EQ(mission->MissionStage(), Stage::Collected);
    EXPECT_EQ(completions, 1);

    auto* generic = Add<CollectMission>("m1", MissionRewardType::Generic, 7);
    generic->ApplyReward(1.0f);
    EXPECT_EQ(Coins(), 4) << "a generic reward pays nothing by itself";
    EXPECT_EQ(generic->MissionStage(), Stage::Collected);
}

TEST_F(ChainTest, TheChainResumesAfterTheLastCollectedMissionAndNeverRevisitsEarlierOnes) {
    const std::vector<CollectMission*> chain = AddCollectChain(5);
    // The last collected mission is at index 2, so the chain resumes at 3. Index 1 was stored as
    // active but lies before that point and is passed over.
    const Stage stored[] = {Stage::Collected, Stage::Active, Stage::Collected, Stage::Uninitialised,
                            Stage::Uninitialised};
    // The records are filled before the chain starts because the missions take their stage from
    // them at that moment; a later change would come too late to steer the choice.
    for (int i = 0; i < 5; ++i)
        Record<CollectMission::Save>("Veltrane.CollectMission", chain[i]->id)->missionStage = stored[i];

    StartChain();
    EXPECT_EQ(MissionsController::ActiveMission(), chain[3]);
    EXPECT_EQ(chain[3]->MissionStage(), Stage::Active);
    EXPECT_EQ(chain[1]->MissionStage(), Stage::Active) << "restored, never activated";
    EXPECT_EQ(MissionsController::GetLastCompletedMissionIndex(), 3);
    EXPECT_FALSE(MissionsController::DoesNextMissionExist()) << "the next one is the active one";

    MissionsController::ActivateNextMission();
    EXPECT_EQ(MissionsController::ActiveMission(), chain[3]) << "asking again changes nothing";
}

TEST_F(ChainTest, AResourceRewardIsClaimedOneSecondAfterTheFinishAndTheNextMissionStartsThreeSecondsLater) {
    const std::vector<CollectMission*> chain = AddCollectChain(2);
    StartChain();
    ASSERT_EQ(MissionsController::ActiveMission(), chain[0]);
    GatherWood();
    ASSERT_EQ(chain[0]->MissionStage(), Stage::Finished);

    // 0.98 s falls just short of the one-second claim and 1.02 s just past it. Coins are checked
    // on both sides to show that the payment comes with the stage change.
    RunSeconds(0.98f);
    EXPECT_EQ(chain[0]->MissionStage(), Stage::Finished);
    EXPECT_EQ(Coins(), 0);
    RunSeconds(0.04f);
    EXPECT_EQ(chain[0]->MissionStage(), Stage::Collected);
    EXPECT_EQ(Coins(), 5);

    // The three seconds run from the claim, not from the finish. At about 2.9 s the collected
    // mission is still the active one, and the last 0.12 s carries the wait past its end.
    RunSeconds(2.9f);
    EXPECT_EQ(MissionsController::ActiveMission(), chain[0]);
    RunSeconds(0.12f);
    EXPECT_EQ(MissionsController::ActiveMission(), chain[1]);
    EXPECT_EQ(chain[1]->MissionStage(), Stage::Active);
    EXPECT_EQ(page->missionUI->ActiveMission(), chain[1]);
}

TEST_F(ChainTest, WithTheTimeScaleAtZeroTheClaimAndTheNextMissionWait) {
    const std::vector<CollectMission*> chain = AddCollectChain(2);
    StartChain();
    GatherWood();
    // Both delays use scaled time. Ten seconds of frames at scale zero use up none of the claim
    // delay, so the full second is still needed afterwards; the wait for the next mission is
    // frozen the same way.
    engine::Time::setTimeScale(0.0f);
    RunSeconds(10.0f);
    EXPECT_EQ(chain[0]->MissionStage(), Stage::Finished);
    EXPECT_EQ(Coins(), 0);

    engine::Time::setTimeScale(1.0f);
    RunSeconds(1.02f);
    EXPECT_EQ(chain[0]->MissionStage(), Stage::Collected);
    engine::Time::setTimeScale(0.0f);
    RunSeconds(10.0f);
    EXPECT_EQ(MissionsController::ActiveMission(), chain[0]);
    engine::Time::setTimeScale(1.0f);
    RunSeconds(3.02f);
    EXPECT_EQ(MissionsController::ActiveMission(), chain[1]);
}

TEST_F(ChainTest, ATapBeforeTheAutomaticClaimPaysOnceAndAnEarlyTapOnlyCancelsThePendingClaim) {
    const std::vector<CollectMission*> chain = AddCollectChain(2);
    StartChain();
    // A tap on a mission that is still active must neither pay nor change its stage, and the claim
    // after the finish has to work as usual.
    MissionsController::CompleteMission();
    EXPECT_EQ(chain[0]->MissionStage(), Stage::Active) << "nothing to claim yet";

    GatherWood();
    ASSERT_TRUE(MissionsController::IsClaimPending());
    RunSeconds(0.5f);
    // Claims halfway through the delay and withdraws the pending automatic claim. Without that,
    // the timer would fire half a second later on a mission already paid.
    MissionsController::CompleteMission();
    EXPECT_EQ(Coins(), 5);
    EXPECT_FALSE(MissionsController::IsClaimPending());
    MissionsController::CompleteMission();
    RunSeconds(1.0f);
    EXPECT_EQ(Coins(), 5) << "neither the second tap nor the automatic claim pays again";
    // Together with the second before it this makes 3.02 s since the first tap, so the wait for
    // the next mission starts at that claim and the repeated tap does not restart it.
    RunSeconds(2.02f);
    EXPECT_EQ(MissionsController::ActiveMission(), chain[1]);
}

TEST_F(ChainTest, WithAutomaticClaimsOffOnlyATapClaims) {
    controller->autoCompleteMissions = false;
    const std::vector<CollectMission*> chain = AddCollectChain(1);
    StartChain();
    GatherWood();
    // Five times the automatic delay, so a claim that was merely late would have shown by now.
    RunSeconds(5.0f);
    EXPECT_EQ(chain[0]->MissionStage(), Stage::Finished);
    MissionsController::CompleteMission();
    EXPECT_EQ(Coins(), 5);
}

TEST_F(ChainTest, AToolOrGenericRewardWaitsForThePopUpWhichOpensHalfASecondAfterTheFinish) {
    auto* generic = Add<CollectMission>("m0", MissionRewardType::Generic);
    generic->amount = 1;
    generic->genericReward.uiRewardInfo.mainText = "The sawmill";
    int finished = 0;
    // Added before the chain starts and expected to run once, at the finish itself, without
    // waiting for the pop-up or the claim.
    MissionsController::OnMissionFinished.Add([&] { ++finished; });
    StartChain();
    GatherWood();
    EXPECT_EQ(finished, 1);
    RunSeconds(0.48f);
    EXPECT_FALSE(page->missionRewardPopUp->IsShown());
    RunSeconds(0.04f);
    ASSERT_TRUE(page->missionRewardPopUp->IsShown());
    EXPECT_EQ(page->missionRewardPopUp->Shown().MainText(), "The sawmill");
    EXPECT_EQ(page->missionRewardPopUp->Shown().HeaderText(), "YOU UNLOCKED");
    RunSeconds(5.0f);
    EXPECT_EQ(generic->MissionStage(), Stage::Finished) << "no automatic claim";

    // Closing the pop-up is what claims such a reward: the stage moves to Collected in the same
    // call, with no further frame needed.
    page->missionRewardPopUp->ClosePanelButton();
    EXPECT_EQ(generic->MissionStage(), Stage::Collected);
    EXPECT_FALSE(page->missionRewardPopUp->IsShown());
}

TEST_F(ChainTest, AFullyCollectedChainHidesThePanelAndAnEmptyOneShowsNone) {
    const std::vector<CollectMission*> chain = AddCollectChain(1);
    // Written under the id that AddCollectChain gives its first mission, so the only mission comes
    // back already collected and nothing is left to activate.
    Record<CollectMission::Save>("Veltrane.CollectMission", "m0")->missionStage = Stage::Collected;
    StartChain();
    EXPECT_EQ(MissionsController::ActiveMission(), nullptr);
    EXPECT_FALSE(page->missionUI->gameObject()->activeSelf());
    EXPECT_TRUE(log->Contains("[Missions]: every mission of the world is collected"));
}

TEST_F(ChainTest, WithoutAChainEveryStepDoesNothing) {
    auto* stray = Add<CollectMission>("m0");
    // A null holder leaves the controller uninitialised. The calls below then have to return
    // quietly, which the final count of error messages checks along with the untouched stray
    // mission.
    MissionsController::Initialise(nullptr);
    EXPECT_FALSE(MissionsController::isInitialised());
    EXPECT_FALSE(page->missionUI->gameObject()->activeSelf()) << "the panel is not taken either";
    MissionsController::ActivateNextMission();
    MissionsController::MissionFinished();
    MissionsController::AutoCompleteMission(1.0f);
    MissionsController::CompleteMission();
    MissionsController::Activate(0);
    EXPECT_EQ(MissionsController::GetMissionById("m0"), nullptr);
    RunSeconds(2.0f);
    EXPECT_EQ(MissionsController::ActiveMission(), nullptr);
    EXPECT_EQ(stray->MissionStage(), Stage::Uninitialised);
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 0);
}

TEST_F(ChainTest, AChainWithoutScreensOrWithAMissionDestroyedBeforeThePopUpStepGoesOn) {
    // The screens go before the chain starts, so the controller has to activate and finish a
    // mission with no panel or pop-up to call.
    engine::Object::Destroy(page->missionUI->gameObject());
    engine::Object::Destroy(page->missionRewardPopUp->gameObject());
    Step();
    const std::vector<CollectMission*> chain = AddCollectChain(2);
    StartChain();
    GatherWood();
    // Destroyed while its claim is still pending. The delayed step must notice that the mission is
    // gone instead of paying for it, hence zero coins after five seconds.
    engine::Object::Destroy(chain[0]->gameObject());
    RunSeconds(5.0f);
    EXPECT_EQ(Coins(), 0) << "the destroyed mission is never claimed";
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 0);
}

TEST_F(ChainTest, UnloadingStopsTheActiveMissionAndTheNextWorldTreatsItsDestroyedMissionAsAbsent) {
    std::vector<CollectMission*> chain = AddCollectChain(1);
    StartChain();
    // Unloading detaches the active mission from the currency events but leaves its stage alone,
    // so the wood gathered next no longer finishes it.
    MissionsController::Unload();
    GatherWood();
    EXPECT_EQ(chain[0]->MissionStage(), Stage::Active) << "it no longer listens";
    engine::Object::Destroy(holder->gameObject());
    Step();

    // The holder is replaced before missions are added, so the new chain is built under the new
    // object. The controller's old mission is destroyed by now and must not block the new
    // activation.
    holder = engine::GameObject::Create("Missions 2")->AddComponent<Veltrane::MissionsHolder>();
    chain = AddCollectChain(1);
    StartChain();
    EXPECT_EQ(MissionsController::ActiveMission(), chain[0]);
}

TEST_F(ChainTest, TheStageAndTheCountAreWrittenUnderTheMissionKeyAndReadBackInTheNextRun) {
    auto* mission = Add<CollectMission>("m3");
    mission->amount = 10;
    EXPECT_EQ(mission->GetSaveString(), "worldw1 missionVeltrane.CollectMissionm3");
    StartChain();
    GatherWood(4);
    Veltrane::SaveController::Save(true);
    // The restart comes after the save, so the values below can only come from what was written.
    // From here on the test reads the record and no longer touches the mission.
    Reboot();
    Veltrane::SaveController::Initialise(false);

    auto* record = Record<CollectMission::Save>("Veltrane.CollectMission", "m3");
    EXPECT_EQ(record->missionStage, Stage::Active);
    EXPECT_EQ(record->missionID, "m3");
    EXPECT_EQ(record->CollectedItems, 4);
}

TEST_F(ChainTest, AStageReachedAfterTheLastSaveSurvivesTheMissionBeingDestroyed) {
    auto* mission = Add<CollectMission>("m0");
    mission->amount = 1;
    StartChain();
    GatherWood();
    // Past the automatic claim. The test never calls Save itself, so Collected has to reach the
    // record by another way before the mission is gone.
    RunSeconds(1.1f);
    ASSERT_EQ(mission->MissionStage(), Stage::Collected);
    engine::Object::Destroy(holder->gameObject());
    Step();
    EXPECT_EQ(Record<CollectMission::Save>("Veltrane.CollectMission", "m0")->missionStage, Stage::Collected);
}

TEST_F(ChainTest, TheHolderTakesDirectChildrenWithAMissionInSiblingOrder) {
    auto* first = Add<CollectMission>("first");
    engine::GameObject::Create("Notes", holder->transform());
    auto* nested = engine::GameObject::Create("Group", holder->transform());
    // A mission one level too deep: its parent Group is a direct child but has no mission of its
    // own, so neither of them joins the chain.
    engine::GameObject::Create("deep", nested->transform())->AddComponent<CollectMission>()->id = "deep";
    auto* second = Add<CollectMission>("second");
    LoadChain();
    // Four direct children give two missions. Those without one are skipped and leave no gap, so
    // second takes index 1 although it is the fourth child.
    ASSERT_EQ(holder->Missions().size(), 2u);
    EXPECT_EQ(holder->Missions()[0], first);
    EXPECT_EQ(holder->Missions()[1], second);
    EXPECT_EQ(MissionsController::GetMissionById("second"), second);
    EXPECT_EQ(MissionsController::GetMissionById("deep"), nullptr);
}

}  // namespace
}  // namespace missions_test
