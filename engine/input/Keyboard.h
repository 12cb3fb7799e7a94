#pragma once

#include <array>

#include "engine/input/ButtonControl.h"
#include "engine/input/InputDevice.h"
#include "engine/input/Key.h"

namespace engine {

// The keyboard of the current engine. Readings are as of the frame's start.
class Keyboard : public InputDevice {
public:
    Keyboard() : InputDevice(true) {}
    // Null while no keyboard is connected.
    static Keyboard* current();

    void SetKey(Key key, bool down);
    bool isPressed(Key key) const { return Control(key).isPressed(); }
    bool wasPressedThisFrame(Key key) const { return Control(key).wasPressedThisFrame(); }
    bool wasReleasedThisFrame(Key key) const { return Control(key).wasReleasedThisFrame(); }
    bool anyKeyPressed() const;
    bool IsAtRest() const override;

protected:
    void BeginFrame() override;
    void ReleaseAll() override;

private:
    const ButtonControl& Control(Key key) const;
    std::array<ButtonControl, static_cast<size_t>(Key::Count)> keys_{};
};

}  // namespace engine
