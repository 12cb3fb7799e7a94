#pragma once

#include "engine/core/Component.h"
#include "game/control/UIGamepadButtonTag.h"

namespace Veltrane {

// A screen button that a gamepad button presses while its group is active.
// For now it holds the active groups that screens switch; the buttons
// themselves join it later.
class UIGamepadButton : public engine::Component {
public:
    static UIGamepadButtonTag ActiveButtonTags;

    static void EnableTag(UIGamepadButtonTag tags);
    static void DisableTag(UIGamepadButtonTag tags);
    static void DisableAllTags();

    static void Reset();
};

}  // namespace Veltrane
