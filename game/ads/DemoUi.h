#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

// The developer's ad panel: two columns of buttons, drawn in the immediate-mode
// interface once a frame, that ask the hub in use for each kind of ad.
class DemoUi : public engine::Component {
public:
    static constexpr float kButtonWidth = 300.0f;
    static constexpr float kButtonHeight = 70.0f;
    static constexpr float kButtonGap = 5.0f;
    static constexpr float kAreaInset = 200.0f;

    engine::Vector2 scrollPosition;

    // The reward of the panel's rewarded buttons.
    void Rewarded();
    // One interface pass.
    void OnGUI();

protected:
    void OnLateFrame() override { OnGUI(); }

private:
    // A button that acts only while a hub is in use.
    static void CreateButton(std::string_view label, const std::function<void()>& action);
};
