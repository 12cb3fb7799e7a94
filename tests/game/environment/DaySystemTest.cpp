/*
 * Checks a day counter that picks a stage object by the milestones passed and stores the day, and
 * a controller that sets the sky of two scenes. Waking the counter shows the stored day, and
 * NextDay moves it on, saves it and refreshes texts and stages. One counter lives on across scene
 * loads; a later one hands over its scene's objects and goes. The barriers wait in the game scene
 * and move to the world scene and back on request.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Text.h"
#include "game/environment/DaySystem.h"
#include "game/environment/SkyboxController.h"
#include "tests/fixtures/EngineTest.h"

namespace {

using engine::LogLevel;

class DaySystemTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        gameScene = engine->CreateScene("Game");
        engine->SetActiveScene(gameScene);
    }
    void TearDown() override {
        // The engine and its scenes go before the base teardown; gameScene and stages are plain
        // pointers and must not be used after this.
        engine.reset();
        EngineTest::TearDown();
    }

    // A day counter with milestones at days 3 and 7 and `stageCount` stage
    // objects, as the game scene holds it, woken with `storedDay` stored.
    DaySystem* MakeDays(int storedDay, int stageCount = 3) {
        // A negative day writes nothing: the counter then meets whatever is stored already, or no
        // key at all in a fresh test.
        if (storedDay >= 0) engine::Preferences::SetInt(DaySystem::kCurrentDayKey, storedDay);
        // Holds back waking until this function returns, so the counter finds its texts,
        // milestones and stages already set.
        engine::Engine::BuildScope scope(*engine);
        engine::GameObject* object = engine::GameObject::Create("Days");
        auto* days = object->AddComponent<DaySystem>();
        days->dayText = engine::GameObject::Create("Day Text")->AddComponent<engine::Text>();
        days->milestoneInfoText = engine::GameObject::Create("Info Text")->AddComponent<engine::Text>();
        days->milestoneDays = {3, 7};
        // The list describes the latest counter's stages alone; after a second call, StagesActive
        // no longer sees the first one's.
        stages.clear();
        for (int i = 0; i < stageCount; ++i) {
            stages.push_back(engine::GameObject::Create("Stage" + std::to_string(i)));
            days->milestoneObjects.emplace_back(stages.back());
        }
        days->Barriers = engine::GameObject::Create("Barriers");
        return days;
    }

    std::vector<bool> StagesActive() const {
        std::vector<bool> active;
        for (const engine::GameObject* stage : stages) active.push_back(stage->activeSelf());
        return active;
    }

    engine::Scene* gameScene = nullptr;
    std::vector<engine::GameObject*> stages;
};

TEST_F(DaySystemTest, AFreshCounterShowsDayZeroAndReachesTheFirstMilestoneOnDayThree) {
    DaySystem* days = MakeDays(-1);
    EXPECT_EQ(DaySystem::Instance.get(), days);
    EXPECT_EQ(days->dayText->text(), "Day 0");
    // The stage index is the number of milestones reached: days 0 to 2 give stage 0, days 3 to 6
    // stage 1, and day 7 onwards stage 2.
    EXPECT_EQ(StagesActive(), (std::vector<bool>{true, false, false}));
    // The countdown is the next milestone less the current day: 3 - 0 here, and 7 - 3 = 4 once day
    // 3 is reached.
    EXPECT_EQ(days->milestoneInfoText->text(), "Environment Will Expand in 3 days (Day 3)");
    EXPECT_TRUE(days->milestoneInfoText->gameObject()->activeSelf());

    days->NextDay();
    days->NextDay();
    EXPECT_EQ(StagesActive(), (std::vector<bool>{true, false, false}));
    days->NextDay();
    EXPECT_EQ(days->dayText->text(), "Day 3");
    EXPECT_EQ(StagesActive(), (std::vector<bool>{false, true, false}));
    EXPECT_TRUE(log->Contains("Milestone reached! Activated Stage1"));
    EXPECT_EQ(days->milestoneInfoText->text(), "Environment Will Expand in 4 days (Day 7)");
    EXPECT_TRUE(log->Contains("New Day: 3"));

    // Each day is on disk at once: a fresh read of the file finds it.
    engine::Preferences::Reset();
    EXPECT_EQ(engine::Preferences::GetInt(DaySystem::kCurrentDayKey, -1), 3);
}

TEST_F(DaySystemTest, AStoredDayPastEveryMilestoneShowsTheLastStage) {
    DaySystem* days = MakeDays(9);
    // Day 9 is past both 3 and 7, so the index is 2 and no next milestone remains to announce,
    // which is why the info text is hidden.
    EXPECT_EQ(days->currentMilestoneIndex, 2);
    EXPECT_EQ(StagesActive(), (std::vector<bool>{false, false, true}));
    EXPECT_TRUE(log->Contains("All milestones unlocked!"));
    EXPECT_FALSE(days->milestoneInfoText->gameObject()->activeSelf());
    days->NextDay();
    EXPECT_EQ(days->dayText->text(), "Day 10");
    EXPECT_EQ(StagesActive(), (std::vector<bool>{false, false, true}));
}

TEST_F(DaySystemTest, ALaterCounterRemovesItselfAndTheFirstKeepsCounting) {
    DaySystem* first = MakeDays(4);
    // Held as a Ref because the object is destroyed in the next step; the Ref then reads as empty,
    // where a plain pointer would dangle.
    engine::Ref<engine::GameObject> second = MakeDays(-1)->gameObject();
    engine->Step(0.02f);
    EXPECT_FALSE(second);
    EXPECT_EQ(DaySystem::Instance.get(), first);
    first->NextDay();
    EXPECT_EQ(first->currentDay, 5);
    EXPECT_EQ(first->gameObject()->scene(), engine->persistentScene()) << "kept across scene loads";
}

// Fewer stage objects than stages, and unset ones: the stage switch skips
// what is not there, and counting and messages go on.
TEST_F(DaySystemTest, MissingStageObjectsAreSkipped) {
    DaySystem* days = MakeDays(0, 1);
    // The list now holds one stage and one unset entry, so index 1 meets an unset object and index
    // 2 lies beyond the end.
    days->milestoneObjects.push_back({});
    for (int i = 0; i < 8; ++i) days->NextDay();
    EXPECT_EQ(days->currentDay, 8);
    EXPECT_EQ(days->currentMilestoneIndex, 2);
    // The old stage is switched off even though nothing can take its place.
    EXPECT_EQ(StagesActive(), (std::vector<bool>{false}));
    // This message belongs to a stage that was really activated, so a skipped one must not log it.
    EXPECT_FALSE(log->Contains("Milestone reached!"));
    EXPECT_TRUE(log->Contains("All milestones unlocked!"));
    EXPECT_EQ(log->Count(LogLevel::Error), 0);

    // Both texts may be unset as well; the day must still advance and be logged.
    days->dayText = nullptr;
    days->milestoneInfoText = nullptr;
    days->NextDay();
    EXPECT_TRUE(log->Contains("New Day: 9"));
}

TEST_F(DaySystemTest, TheBarriersMoveIntoTheWorldSceneOnceItIsLoaded) {
    DaySystem* days = MakeDays(0);
    days->MoveToScene();
    EXPECT_TRUE(log->Contains(LogLevel::Warning, "Target scene is not loaded yet!"));
    // A failed move leaves the barriers where they were.
    EXPECT_EQ(days->Barriers->scene(), gameScene);

    engine::Scene* world = engine->CreateScene(DaySystem::kTargetSceneName);
    days->MoveToScene();
    EXPECT_EQ(days->Barriers->scene(), world);
    EXPECT_TRUE(log->Contains("Barriers moved to World 1 [Full Demo]"));
}

// Home and play again replace the game scene: the new one brings its own day
// texts and stage objects, and its copy of the counter hands them to the
// counter kept across loads before it goes.
TEST_F(DaySystemTest, ACounterInALaterSceneHandsItsTextsAndStagesToTheKeptOne) {
    DaySystem* first = MakeDays(4);
    first->NextDay();
    // The counter outlives this unload because its object is in the persistent scene, but its
    // texts and stages were left in the game scene.
    engine->UnloadSceneAsync(gameScene);
    engine->Step(0.02f);
    EXPECT_FALSE(first->dayText) << "the first scene's text went with it";
    // Counting goes on with no text to write to, from day 5 to day 6.
    first->NextDay();

    gameScene = engine->CreateScene("Game");
    engine->SetActiveScene(gameScene);
    DaySystem* later = MakeDays(-1);
    // Taken before the step, since the later counter is gone after it and its fields can no longer
    // be read.
    engine::Ref<engine::Text> dayText = later->dayText;
    engine::Ref<engine::Text> infoText = later->milestoneInfoText;
    engine::Ref<engine::GameObject> barriers = later->Barriers;
    engine->Step(0.02f);
    ASSERT_EQ(DaySystem::Instance.get(), first);
    EXPECT_EQ(first->currentDay, 6);
    EXPECT_EQ(dayText->text(), "Day 6");
    // These are the new scene's stages: day 6 has passed only the milestone at 3, so Stage1 alone
    // is active.
    EXPECT_EQ(StagesActive(), (std::vector<bool>{false, true, false})) << "exactly the current stage";
    EXPECT_EQ(infoText->text(), "Environment Will Expand in 1 days (Day 7)");
    EXPECT_EQ(first->Barriers.get(), barriers.get());

    // Shows that the kept counter really drives what it was handed: day 7 reaches the last
    // milestone on the new objects.
    first->NextDay();
    EXPECT_EQ(dayText->text(), "Day 7");
    EXPECT_EQ(StagesActive(), (std::vector<bool>{false, false, true}));
    EXPECT_FALSE(infoText->gameObject()->activeSelf());
}

// The world scene takes the barriers with it when it unloads, unless they go
// back first; then each load of the world gets them.
TEST_F(DaySystemTest, TheBarriersLeaveTheWorldBeforeItUnloadsAndMoveInAtEveryLoad) {
    DaySystem* days = MakeDays(0);
    days->ReturnBarriers();
    EXPECT_EQ(days->Barriers->scene(), gameScene) << "nothing to take back before a move";

    for (int load = 1; load <= 2; ++load) {
        engine::Scene* world = engine->CreateScene(DaySystem::kTargetSceneName);
        days->MoveToScene();
        ASSERT_TRUE(days->Barriers) << "load " << load;
        EXPECT_EQ(days->Barriers->scene(), world) << "load " << load;
        // Must come before the unload, which destroys whatever is still in the world scene.
        days->ReturnBarriers();
        EXPECT_EQ(days->Barriers->scene(), gameScene) << "load " << load;
        engine->UnloadSceneAsync(world);
        engine->Step(0.02f);
    }
    int moves = 0;
    // Each comparison adds 1 or 0. Two loads must log exactly two moves, so returning the barriers
    // does not count as one.
    for (const engine::LogEntry& entry : log->Entries())
        moves += entry.message == "Barriers moved to World 1 [Full Demo]";
    EXPECT_EQ(moves, 2);

    // Where they waited is gone too: they stay in the world and go with it.
    engine::Scene* world = engine->CreateScene(DaySystem::kTargetSceneName);
    days->MoveToScene();
    engine->UnloadSceneAsync(gameScene);
    engine->Step(0.02f);
    // With no scene to go back to, the call does nothing and logs no error.
    days->ReturnBarriers();
    EXPECT_EQ(days->Barriers->scene(), world);
    EXPECT_EQ(log->Count(LogLevel::Error), 0);
}

TEST_F(DaySystemTest, TheSkyChangesInBothScenesAndTheActiveSceneStays) {
    engine::Scene* world = engine->CreateScene("World");
    engine::Material day("Day"), night("Night");
    auto* skybox = engine::GameObject::Create("Skybox")->AddComponent<SkyboxController>();
    skybox->sceneAName = "Game";
    skybox->sceneBName = "World";
    skybox->skyboxA = &day;
    skybox->skyboxB = &night;
    // The controller needs one step before the day sky is in place in both scenes.
    engine->Step(0.02f);
    EXPECT_EQ(SkyboxController::instance.get(), skybox);
    EXPECT_EQ(engine::RenderSettings::Of(*gameScene).skybox(), &day) << "the day sky from the first frame";
    EXPECT_EQ(engine::RenderSettings::Of(*world).skybox(), &day);

    // Taken before the switch, so that just the switch is measured: it must refresh the world's
    // environment once.
    const int updates = engine::RenderSettings::Of(*world).environmentUpdates();
    skybox->SetSkyboxForBothScenes(true);
    EXPECT_EQ(engine::RenderSettings::Of(*gameScene).skybox(), &night);
    EXPECT_EQ(engine::RenderSettings::Of(*world).skybox(), &night);
    EXPECT_EQ(engine::RenderSettings::Of(*world).environmentUpdates(), updates + 1);
    EXPECT_EQ(engine->activeScene(), gameScene);

    // When the second scene is missing, the first must still change; the other gets a warning and
    // the active scene stays as it was.
    skybox->sceneBName = "Cave";
    skybox->SetSkyboxForBothScenes(false);
    EXPECT_TRUE(log->Contains(LogLevel::Warning, "Scene Cave is not loaded!"));
    EXPECT_EQ(engine::RenderSettings::Of(*gameScene).skybox(), &day);
    EXPECT_EQ(engine->activeScene(), gameScene);
}

}  // namespace
