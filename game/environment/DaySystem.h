#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

// The count of days survived, across runs of the game: it advances at every
// daybreak and at the player's death, is kept in the stored preferences and
// shown as "Day N", and at milestone days it switches one stage object of the
// world off and the next one on. One instance survives scene changes; a
// later copy hands its own scene's texts and objects to it and removes itself,
// so the count always shows in the scene that is up.
class DaySystem : public engine::Component {
public:
    static constexpr const char* kCurrentDayKey = "CurrentDay";
    static constexpr const char* kTargetSceneName = "World 1 [Full Demo]";
    static constexpr const char* kRemainingDaysFormat = "Environment Will Expand in {0} days (Day {1})";
    static constexpr const char* kAllMilestonesMessage = "All milestones unlocked!";

    static engine::Ref<DaySystem> Instance;

    int currentDay = 0;
    // Set on the component; each may be left unset.
    engine::Ref<engine::Text> dayText;
    engine::Ref<engine::Text> milestoneInfoText;
    // Ascending; stage k is shown once the k-th milestone day has come.
    std::vector<int> milestoneDays;
    // One more than the milestone days: entry 0 before the first milestone.
    std::vector<engine::Ref<engine::GameObject>> milestoneObjects;
    engine::Ref<engine::GameObject> Barriers;
    int currentMilestoneIndex = 0;

    void NextDay();
    // Moves the barrier object into the world scene.
    void MoveToScene();
    // Takes the barrier object back to the scene it waited in, before the
    // world scene unloads and would take it along; the world's next load
    // moves it in again.
    void ReturnBarriers();

    static void Reset();

protected:
    void OnWake() override;

private:
    // Shows the count on the texts and stage objects of `later`'s scene.
    void TakeOverScene(const DaySystem& later);
    void LoadDays();
    void SaveDays();
    void UpdateDayText();
    void CheckMilestonesOnStart();
    void HandleMilestones();
    void ShowRemainingDays();
    // None when the index is past the list or the entry is unset.
    engine::GameObject* MilestoneObject(int index) const;

    // The scene the barrier object waited in before it moved into the world.
    std::string barriersHome;
};
