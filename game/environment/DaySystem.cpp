/*
 * Keeps a persistent day count and switches world stages by it. On wake the first instance loads
 * the count and rebuilds the stage from scratch, while a later copy passes its scene references to
 * that instance, which redraws them. After that, each new day is saved, shown and checked against
 * the next milestone, moving at most one stage at a time. The barrier object travels separately
 * between its own scene and the world scene.
 */
#include "game/environment/DaySystem.h"

#include "engine/core/Engine.h"
#include "engine/core/ResetRegistry.h"
#include "engine/core/Scene.h"
#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/text/Format.h"
#include "game/core/utils/PersistentInstance.h"

engine::Ref<DaySystem> DaySystem::Instance;

void DaySystem::OnWake() {
    if (!Veltrane::PersistentInstance::Claim(Instance, *this)) {
        Instance->TakeOverScene(*this);
        return;
    }
    LoadDays();
    UpdateDayText();
    CheckMilestonesOnStart();
}

void DaySystem::TakeOverScene(const DaySystem& later) {
    dayText = later.dayText;
    milestoneInfoText = later.milestoneInfoText;
    milestoneDays = later.milestoneDays;
    milestoneObjects = later.milestoneObjects;
    Barriers = later.Barriers;
    // The remembered home belonged to the previous barrier object; kept, it could send the new one
    // to the wrong scene.
    barriersHome.clear();
    UpdateDayText();
    CheckMilestonesOnStart();
}

// With nothing stored yet, the count starts at 0.
void DaySystem::LoadDays() { currentDay = engine::Preferences::GetInt(kCurrentDayKey, 0); }

void DaySystem::SaveDays() {
    engine::Preferences::SetInt(kCurrentDayKey, currentDay);
    engine::Preferences::Save();
}

void DaySystem::UpdateDayText() {
    if (dayText) dayText->setText("Day " + std::to_string(currentDay));
}

// Callers may pass an index one past the last milestone day, so the range check also covers an
// object list that is too short.
engine::GameObject* DaySystem::MilestoneObject(int index) const {
    if (index < 0 || index >= static_cast<int>(milestoneObjects.size())) return nullptr;
    return milestoneObjects[index].get();
}

// Works from the count alone, so it suits a fresh load as well as a new scene's objects. With
// milestone days 3 and 7 and a count of 5, only day 3 has passed, so the index becomes 1 and stage
// 1 is shown.
void DaySystem::CheckMilestonesOnStart() {
    for (const auto& stage : milestoneObjects)
        if (stage) stage->SetActive(false);
    currentMilestoneIndex = 0;
    for (size_t i = 0; i < milestoneDays.size(); ++i)
        if (currentDay >= milestoneDays[i]) currentMilestoneIndex = static_cast<int>(i) + 1;
    if (engine::GameObject* stage = MilestoneObject(currentMilestoneIndex)) stage->SetActive(true);
    ShowRemainingDays();
}

void DaySystem::NextDay() {
    ++currentDay;
    // Written first, so that the day is kept whatever happens next.
    SaveDays();
    UpdateDayText();
    HandleMilestones();
    ShowRemainingDays();
    engine::Log::Info("New Day: " + std::to_string(currentDay));
}

void DaySystem::HandleMilestones() {
    if (currentMilestoneIndex >= static_cast<int>(milestoneDays.size())) return;
    // Equality is enough because NextDay adds one day per call and the index already points past
    // the milestones reached at start.
    if (currentDay != milestoneDays[currentMilestoneIndex]) return;
    if (engine::GameObject* stage = MilestoneObject(currentMilestoneIndex)) stage->SetActive(false);
    ++currentMilestoneIndex;
    if (engine::GameObject* stage = MilestoneObject(currentMilestoneIndex)) {
        stage->SetActive(true);
        engine::Log::Info("Milestone reached! Activated " + stage->name());
    }
}

void DaySystem::ShowRemainingDays() {
    // The index equals the number of milestone days once all are reached. With days 3 and 7 and a
    // count of 5, the text gives 2 days left and day 7.
    if (currentMilestoneIndex < static_cast<int>(milestoneDays.size())) {
        const int next = milestoneDays[currentMilestoneIndex];
        const std::string message = engine::Format(kRemainingDaysFormat, next - currentDay, next);
        engine::Log::Info(message);
        if (milestoneInfoText) {
            milestoneInfoText->gameObject()->SetActive(true);
            milestoneInfoText->setText(message);
        }
        return;
    }
    engine::Log::Info(kAllMilestonesMessage);
    if (milestoneInfoText) milestoneInfoText->gameObject()->SetActive(false);
}

void DaySystem::MoveToScene() {
    engine::Engine& engine = engine::Engine::Current();
    engine::Scene* scene = engine.GetSceneByName(kTargetSceneName);
    if (scene == nullptr || !scene->isLoaded()) {
        engine::Log::Warning("Target scene is not loaded yet!");
        return;
    }
    if (!Barriers) return;
    // Recorded only when coming from another scene, so a repeated call doesn't overwrite the home
    // with the world scene.
    if (Barriers->scene() != nullptr && Barriers->scene() != scene) barriersHome = Barriers->scene()->name();
    engine.MoveGameObjectToScene(Barriers.get(), scene);
    engine::Log::Info(Barriers->name() + " moved to " + scene->name());
}

void DaySystem::ReturnBarriers() {
    // An empty home means no move from another scene was recorded, so there is nowhere to return
    // to.
    if (!Barriers || barriersHome.empty()) return;
    engine::Engine& engine = engine::Engine::Current();
    engine::Scene* home = engine.GetSceneByName(barriersHome);
    if (home == nullptr || !home->isLoaded() || Barriers->scene() == home) return;
    engine.MoveGameObjectToScene(Barriers.get(), home);
}

// Drops only the static reference; the stored count is left alone here.
void DaySystem::Reset() { Instance.reset(); }

namespace {

// The day is kept in the stored preferences.
const engine::ResetHook kResetHook{"DaySystem", &DaySystem::Reset, {&engine::Preferences::Reset}};

}  // namespace
