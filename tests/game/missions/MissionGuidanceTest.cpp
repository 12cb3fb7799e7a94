// The guidance of a mission (pointer, line, arrow), its camera preview, and
// the component that keeps an object hidden until a mission is collected.

#include <gtest/gtest.h>

#include "game/camera/PreviewCamera.h"
#include "game/missions/CollectMission.h"
#include "game/missions/HelperMission.h"
#include "game/missions/ObjectEnablerByMission.h"
#include "game/navigation/NavigationHelper.h"
#include "tests/game/missions/MissionsFixture.h"

namespace missions_test {
namespace {

using Veltrane::CollectMission;
using Veltrane::HelperMission;
using Veltrane::NavigationHelper;
using Veltrane::PreviewCamera;

// A mission whose target is a worker at (5, 0, 5), with all three guides switched on. The line and
// the arrow get different offsets, so a mix-up between them would show in the positions.
class GuidanceTest : public MissionsTest {
protected:
    // The mission is set up but not started, so a test can still change its target or add
    // listeners before calling StartChain.
    HelperMission* AddGuided() {
        worker = engine::GameObject::Create("Worker")->AddComponent<Veltrane::HelperBehavior>();
        worker->transform()->setPosition({5.0f, 0.0f, 5.0f});
        auto* mission = Add<HelperMission>("m0");
        mission->helperBehavior = worker;
        mission->showPositionPointer = true;
        mission->showGuidingLine = true;
        mission->showGuidingArrow = true;
        mission->guidingLineTargetOffset = {0.0f, 1.0f, 0.0f};
        mission->guidingArrowTargetOffset = {1.0f, 0.0f, 0.0f};
        return mission;
    }

    // Null until AddGuided has run; the object itself belongs to the scene.
    Veltrane::HelperBehavior* worker = nullptr;
};

TEST_F(GuidanceTest, AStartedMissionGuidesToItsTargetPlusEachOffsetAndDropsTheGuidesWhenFinished) {
    HelperMission* mission = AddGuided();
    StartChain();
    ASSERT_NE(mission->PositionPointer(), nullptr);
    ASSERT_NE(mission->GuidingLine(), nullptr);
    ASSERT_NE(mission->GuidingArrow(), nullptr);
    // The pointer hovers 4 units above the worker. The line ends at (5, 0, 5) plus (0, 1, 0), and
    // the arrow at the same point plus (1, 0, 0), which gives (6, 0, 5).
    EXPECT_EQ(mission->PositionPointer()->Position(), (engine::Vector3{5.0f, 4.0f, 5.0f}));
    EXPECT_TRUE(mission->PositionPointer()->IsShown());
    EXPECT_EQ(mission->GuidingLine()->TargetPosition(), (engine::Vector3{5.0f, 1.0f, 5.0f}));
    EXPECT_EQ(mission->GuidingArrow()->TargetPosition(), (engine::Vector3{6.0f, 0.0f, 5.0f}));
    // Asking again while the guides are up adds none: the count stays at 3 and does not become 6.
    mission->ActivatePreviews();
    EXPECT_EQ(NavigationHelper::ActivePointersCount(), 3) << "one of each at most";

    // The worker's opening finishes the mission, and finishing takes all three guides down within
    // the same call.
    worker->OnLinkedElementOpened();
    EXPECT_EQ(mission->PositionPointer(), nullptr);
    EXPECT_EQ(NavigationHelper::ActivePointersCount(), 0);
    mission->ActivatePreviews();
    EXPECT_EQ(NavigationHelper::ActivePointersCount(), 0) << "a finished mission guides nowhere";
}

TEST_F(GuidanceTest, ACustomTargetReplacesTheDefaultOneAndThePreviewFliesThereUnlessBusy) {
    HelperMission* mission = AddGuided();
    engine::Transform* custom = engine::GameObject::Create("Custom")->transform();
    custom->setPosition({-2.0f, 0.0f, 7.0f});
    mission->customTargetPosition = custom;
    // The custom target is assigned and also switched on by this flag, both before the start, when
    // the guides are placed.
    mission->useCustomTargetPosition = true;
    mission->cameraPreviewAtStart = true;
    EXPECT_TRUE(mission->ShowCustomPointerFieldEditor());
    StartChain();
    // The pointer keeps its height of 4 above the custom target, while the camera below flies to
    // the target itself, at height 0.
    EXPECT_EQ(mission->PositionPointer()->Position(), (engine::Vector3{-2.0f, 4.0f, 7.0f}));
    ASSERT_TRUE(PreviewCamera::IsActive());
    EXPECT_EQ(PreviewCamera::CurrentTarget(), (engine::Vector3{-2.0f, 0.0f, 7.0f}));
    EXPECT_EQ(PreviewCamera::CurrentFreezeTime(), 1.5f);

    // A mission asks only while no preview runs, so nothing is queued behind it.
    mission->DoCameraPreview();
    // The preview begun at the start is still running, so the second request is dropped.
    EXPECT_EQ(PreviewCamera::WaitingCount(), 0u);
}

TEST_F(GuidanceTest, StartingRaisesTheStageEventThenTheStartedEvent) {
    HelperMission* mission = AddGuided();
    std::vector<std::string> seen;
    // Each change is written as the numbers of the old and the new stage, in one list with the
    // started event, so that the order between the two events can be compared.
    mission->OnStageChanged.Add([&](Stage previous, Stage current) {
        seen.push_back(std::to_string(static_cast<int>(previous)) + ">" + std::to_string(static_cast<int>(current)));
    });
    mission->onMissionStarted.Add([&] { seen.push_back("started"); });
    StartChain();
    // Setting the stage it already has raises the stage event as "1>1", but "started" is not
    // raised a second time.
    mission->SetStage(Stage::Active);
    EXPECT_EQ(seen, (std::vector<std::string>{"0>1", "started", "1>1"})) << "the same stage raises it too";
}

class EnablerTest : public MissionsTest {
protected:
    // The id is set after the component is added, which is early enough because the enabler acts
    // on it only in the next frame.
    Veltrane::ObjectEnablerByMission* AddEnabler(const char* missionId) {
        auto* enabler = engine::GameObject::Create("Bridge")->AddComponent<Veltrane::ObjectEnablerByMission>();
        enabler->requiredMissionId = missionId;
        return enabler;
    }
};

TEST_F(EnablerTest, TheObjectHidesAFrameAfterItIsEnabledAndShowsWhenTheMissionIsCollected) {
    auto* mission = Add<CollectMission>("m0");
    mission->amount = 1;
    StartChain();
    auto* enabler = AddEnabler("m0");
    // The object is still visible right after its creation; the step below hides it.
    EXPECT_TRUE(enabler->gameObject()->activeSelf());
    Step();
    EXPECT_FALSE(enabler->gameObject()->activeSelf());
    EXPECT_TRUE(enabler->subscribedToTheMission);

    // One wood is the whole amount, so this finishes the mission. The object waits for the
    // collected stage, which the following 1.1 s bring.
    CurrenciesController::Add(CurrencyType::Wood, 1);
    EXPECT_FALSE(enabler->gameObject()->activeSelf()) << "finished is not yet collected";
    RunSeconds(1.1f);
    EXPECT_TRUE(enabler->gameObject()->activeSelf());
    EXPECT_FALSE(enabler->subscribedToTheMission);
    // Being shown enables the component again. If it hid the object whatever the mission's stage,
    // the object would be gone after these frames.
    RunSeconds(0.1f);
    EXPECT_TRUE(enabler->gameObject()->activeSelf()) << "its second enabling finds the mission collected";
}

TEST_F(EnablerTest, AnUnknownOrCollectedMissionLeavesTheObjectAsItIs) {
    Add<CollectMission>("m0");
    // The saved record is written before the chain is loaded, so the mission comes up already
    // collected.
    Record<CollectMission::Save>("Veltrane.CollectMission", "m0")->missionStage = Stage::Collected;
    LoadChain();
    auto* unknown = AddEnabler("nope");
    auto* collected = AddEnabler("m0");
    // One frame was enough to hide the object in the test above, so after two a wrong hide would
    // have happened.
    Step(2);
    EXPECT_TRUE(unknown->gameObject()->activeSelf());
    EXPECT_TRUE(collected->gameObject()->activeSelf());
    // The enabler holds on to no mission that was collected before it looked.
    EXPECT_FALSE(collected->missionRef);
}

}  // namespace
}  // namespace missions_test
