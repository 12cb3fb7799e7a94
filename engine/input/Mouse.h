#pragma once

#include <array>

#include "engine/input/ButtonControl.h"
#include "engine/input/InputDevice.h"
#include "engine/input/MouseButton.h"
#include "engine/math/Vector2.h"

namespace engine {

// The mouse of the current engine: pointer position in screen pixels, three
// buttons and the scroll wheel. Readings are as of the frame's start; delta
// and scroll are what happened since the previous frame's start.
class Mouse : public InputDevice {
public:
    Mouse() : InputDevice(true) {}
    static Mouse* current();

    void SetPosition(Vector2 position);
    void SetButton(MouseButton button, bool down);
    void AddScroll(Vector2 scroll);

    Vector2 position() const { return framePosition_; }
    Vector2 delta() const { return frameDelta_; }
    Vector2 scroll() const { return frameScroll_; }
    bool isPressed(MouseButton button) const { return Control(button).isPressed(); }
    bool wasPressedThisFrame(MouseButton button) const { return Control(button).wasPressedThisFrame(); }
    bool wasReleasedThisFrame(MouseButton button) const { return Control(button).wasReleasedThisFrame(); }
    bool IsAtRest() const override;

protected:
    void BeginFrame() override;
    void ReleaseAll() override;

private:
    const ButtonControl& Control(MouseButton button) const;
    std::array<ButtonControl, static_cast<size_t>(MouseButton::Count)> buttons_{};
    Vector2 livePosition_;
    Vector2 framePosition_;
    Vector2 frameDelta_;
    Vector2 pendingScroll_;
    Vector2 frameScroll_;
};

}  // namespace engine
