/*
 * Keeps one button per Key value, written live by SetKey and read as of the frame's start, and
 * marks the device as changed on real changes.
 */
#include "engine/input/Keyboard.h"

#include "engine/input/InputSystem.h"

namespace engine {
namespace {
bool Valid(Key key) { return key > Key::None && key < Key::Count; }
}  // namespace

Keyboard* Keyboard::current() {
    Keyboard& keyboard = InputSystem::Current().keyboard();
    return keyboard.connected() ? &keyboard : nullptr;
}

void Keyboard::SetKey(Key key, bool down) {
    if (!Valid(key)) return;
    if (keys_[static_cast<size_t>(key)].Set(down)) MarkChanged();
}

// None and out-of-range keys read slot 0, which SetKey never writes, so they report as not
// pressed.
const ButtonControl& Keyboard::Control(Key key) const { return keys_[Valid(key) ? static_cast<size_t>(key) : 0]; }

bool Keyboard::anyKeyPressed() const {
    for (const ButtonControl& key : keys_)
        if (key.isPressed()) return true;
    return false;
}

bool Keyboard::IsAtRest() const {
    // A key tapped between two frames is up again but still has both edges, so the held state
    // alone is not enough.
    for (const ButtonControl& key : keys_)
        if (key.isPressed() || key.wasPressedThisFrame() || key.wasReleasedThisFrame()) return false;
    return true;
}

void Keyboard::BeginFrame() {
    InputDevice::BeginFrame();
    for (ButtonControl& key : keys_) key.BeginFrame();
}

void Keyboard::ReleaseAll() {
    for (ButtonControl& key : keys_)
        if (key.Set(false)) MarkChanged();
}

}  // namespace engine
