#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Canvas;
class CanvasGroup;
class Text;
}  // namespace engine

namespace Veltrane {

// A world canvas that shows either a countdown or an unlock button, fading
// from one to the other.
class UnlockCanvas : public engine::Component {
public:
    static constexpr float kFadeDuration = 0.2f;

    // Set on the component.
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::CanvasGroup> countdownFade;
    engine::Ref<engine::Text> countdownText;
    engine::Ref<engine::CanvasGroup> unlockButtonFade;
    engine::Ref<engine::Button> unlockButton;

    bool IsCountdownVisible() const { return isCountdownVisible; }
    bool IsButtonVisible() const { return isButtonVisible; }
    // Whether the canvas is enabled.
    bool IsVisible() const;
    void SetVisible(bool visible);

    void Init(std::function<void()> clickAction);
    // "5h:07m" above an hour, "3m:05s" above a minute, else "0m:42s".
    void UpdateCountdown(std::chrono::milliseconds timeLeft);
    void ShowCountdown(bool instantly);
    void ShowButton(bool instantly);

    // The text UpdateCountdown shows.
    static std::string CountdownText(std::chrono::milliseconds timeLeft);

private:
    // Hides `from` (when it shows) and then shows `to` (when it is hidden).
    void Swap(engine::CanvasGroup* from, bool& fromVisible, engine::CanvasGroup* to, bool& toVisible, bool instantly);

    bool isCountdownVisible = false;
    bool isButtonVisible = false;
};

}  // namespace Veltrane
