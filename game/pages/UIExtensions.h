#pragma once

namespace engine {
class Button;
}

namespace Veltrane {

struct UIExtensions {
    // Clicks a button as a finger would: it is selected, pressed on the next
    // frame and clicked 0.2 s (scaled) later, when the selection is cleared.
    static void ClickButton(engine::Button* button);
    static constexpr float kClickDelay = 0.2f;
};

}  // namespace Veltrane
