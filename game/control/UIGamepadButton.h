#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/control/GamepadButtonType.h"
#include "game/control/InputType.h"
#include "game/control/UIGamepadButtonTag.h"

namespace Veltrane {

class TweenCase;

// A screen button that a gamepad button presses while its group is active.
// It shows its gamepad icon while the gamepad is the input type and it is in
// focus; a press moves the active groups on (the gamepad's two frames later,
// a touch's at once), so one button can hand control to the next screen.
class UIGamepadButton : public engine::Component {
public:
    static UIGamepadButtonTag ActiveButtonTags;

    // Set on the component (scene data).
    GamepadButtonType buttonType = GamepadButtonType::A;
    UIGamepadButtonTag buttonTag = UIGamepadButtonTag::None;
    UIGamepadButtonTag buttonsToDisable = UIGamepadButtonTag::None;
    UIGamepadButtonTag buttonsToEnable = UIGamepadButtonTag::None;
    engine::Ref<engine::Image> gamepadButtonIcon;

    static void EnableTag(UIGamepadButtonTag tags);
    static void DisableTag(UIGamepadButtonTag tags);
    static void DisableAllTags();

    bool IsInFocus() const { return isInFocus; }
    void SetFocus(bool state);
    void StartHighlight();
    void StopHighLight();
    bool IsHighlightActive() const { return isHighlightActive; }

    static void Reset();

protected:
    void OnWake() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    void UpdateIcon(InputType type);
    void OnButtonClicked();
    void SwitchTags();
    void StartHighlightCycle();

    bool isInFocus = true;
    engine::Ref<engine::Button> button;
    std::shared_ptr<TweenCase> highlightScaleCase;
    std::shared_ptr<TweenCase> returnCase;
    bool isHighlightActive = false;
    engine::Subscription inputChanged;
};

}  // namespace Veltrane
