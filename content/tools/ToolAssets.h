#pragma once

#include <memory>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/render/Sprite.h"
#include "game/tools/InteractionData.h"
#include "game/tools/UnlockableToolsDatabase.h"

namespace content {

// What the player works with: a swing per kind of work, each with its strike,
// the tools held for them, their icons, and the tools that must be earned
// first (the pickaxe; axe, sickle, hammer, shovel and fishing rod are there
// from the start).
class ToolAssets {
public:
    Veltrane::InteractionData playerInteractions{"Player Interaction Data"};
    Veltrane::UnlockableToolsDatabase unlockableTools{"Unlockable Tools Database"};

    static ToolAssets& Get();

private:
    ToolAssets();

    struct Tool {
        std::unique_ptr<engine::ObjectTemplate> prefab;
        std::unique_ptr<engine::Sprite> icon;
        std::unique_ptr<engine::AnimationClip> swing;
    };
    Veltrane::InteractionAnimationData AddWork(Veltrane::InteractionAnimationType type, const char* toolName,
                                               float swingSeconds, float strikeSeconds, bool hammer = false);
    // The rod's swing: the cast, then the catch a while later.
    Veltrane::InteractionAnimationData AddFishing(float swingSeconds, float castSeconds, float catchSeconds);

    std::vector<Tool> tools;
};

}  // namespace content
