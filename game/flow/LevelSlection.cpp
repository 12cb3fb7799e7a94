/*
 * Opens the level buttons from the stored progress and turns a press into a scene load. On the
 * first frame the stored number is clamped to the list, and the levels from index 0 up to it lose
 * their lock and become pressable. A press stores the chosen number, then passes the scene name to
 * the loading panel and activates it.
 */
#include "game/flow/LevelSlection.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/ResetRegistry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Button.h"
#include "game/flow/BackgroundMusic.h"
#include "game/flow/Loading.h"
#include "game/flow/SceneNames.h"

engine::Ref<LevelSlection> LevelSlection::LS;

void LevelSlection::OnWake() { LS = this; }

void LevelSlection::OnDestroy() {
    // By now LS may point to a later instance, which must keep it.
    if (LS.get() == this) LS.reset();
}

int LevelSlection::UnlockedUpTo() const {
    // A stored value is outside input: it opens only levels that exist.
    const int stored = engine::Preferences::GetInt(kLevelCompleteKey, 0);
    const int last = static_cast<int>(Levels.size()) - 1;
    // The inner max keeps the upper bound from dropping to -1 on an empty list, which clamp does
    // not allow. With 5 levels, a stored 9 gives 4 and a stored -2 gives 0.
    return std::clamp(stored, 0, std::max(last, 0));
}

void LevelSlection::OnFirstFrame() {
    engine::Time::setTimeScale(1);
    // UnlockedUpTo returns 0 for an empty list too, so the loop would read Levels[0].
    if (Levels.empty()) return;
    const int upTo = UnlockedUpTo();
    for (int i = 0; i <= upTo; ++i) {
        engine::GameObject* level = Levels[static_cast<size_t>(i)].get();
        if (level == nullptr) continue;
        SetChildActive(*level, kLockChild, false);
        if (auto* button = level->GetComponent<engine::Button>()) button->setInteractable(true);
        if (i == upTo) SetChildActive(*level, kCurrentMarkChild, true);
    }
}

void LevelSlection::SetChildActive(engine::GameObject& level, int child, bool active) {
    engine::Transform* transform = level.transform();
    if (child < transform->childCount()) transform->GetChild(child)->gameObject()->SetActive(active);
}

void LevelSlection::Level_No(int levelno) {
    engine::Preferences::SetInt(kLevelNoKey, levelno);
    engine::Log::Info("[LevelSlection]: level " + std::to_string(levelno) + " chosen");
    if (engine::GameObject* panel = LoadingP.get()) {
        // The name goes in before SetActive, because Loading reads NextScene on its first frame.
        if (Loading* loading = panel->GetComponent<Loading>()) loading->NextScene = SceneNames::kLevelGame;
        panel->SetActive(true);
    }
    BackgroundMusic::PlayClick();
}

void LevelSlection::BACK() {
    engine().LoadScene(SceneNames::kMainMenu);
    BackgroundMusic::PlayClick();
}

void LevelSlection::Reset() { LS.reset(); }

namespace {

const engine::ResetHook kResetHook{"LevelSlection", &LevelSlection::Reset};

}  // namespace
