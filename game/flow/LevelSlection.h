#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// The level select: the levels up to the highest completed one are open and
// the last of them is marked current; a level's button stores the choice in
// "LevelNo" and loads the level's scene behind the loading panel.
class LevelSlection : public engine::Component {
public:
    static engine::Ref<LevelSlection> LS;

    static constexpr const char* kLevelCompleteKey = "LevelComplete";
    static constexpr const char* kLevelNoKey = "LevelNo";
    // Children of a level's button object.
    static constexpr int kCurrentMarkChild = 0;
    static constexpr int kLockChild = 2;

    int LevelNo = 0;
    // Set on the component: one button object per level.
    std::vector<engine::Ref<engine::GameObject>> Levels;
    engine::Ref<engine::GameObject> LoadingP;

    void Level_No(int levelno);
    void BACK();

    // The stored highest completed level within the levels there are.
    int UnlockedUpTo() const;

    static void Reset();

protected:
    void OnWake() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    static void SetChildActive(engine::GameObject& level, int child, bool active);
};
