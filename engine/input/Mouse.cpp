/*
 * Collects position, buttons and scroll as they arrive and turns them into per-frame readings.
 * BeginFrame latches the buttons, derives movement from the last two frame positions and hands
 * over the scroll gathered since the previous frame. Non-finite vectors are logged and dropped
 * before they can reach that state.
 */
#include "engine/input/Mouse.h"

#include <cmath>

#include "engine/input/InputSystem.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {
bool Finite(Vector2 v, const char* what) {
    if (std::isfinite(v.x) && std::isfinite(v.y)) return true;
    Log::Warning(std::string("[Input]: ignored a non-finite mouse ") + what);
    return false;
}
}  // namespace

Mouse* Mouse::current() {
    Mouse& mouse = InputSystem::Current().mouse();
    return mouse.connected() ? &mouse : nullptr;
}

void Mouse::SetPosition(Vector2 position) {
    if (!Finite(position, "position") || position == livePosition_) return;
    livePosition_ = position;
    MarkChanged();
}

void Mouse::SetButton(MouseButton button, bool down) {
    const auto index = static_cast<size_t>(button);
    if (index >= buttons_.size()) return;
    if (buttons_[index].Set(down)) MarkChanged();
}

void Mouse::AddScroll(Vector2 scroll) {
    if (!Finite(scroll, "scroll") || scroll == Vector2::zero()) return;
    // Scroll adds up between frames: steps of 1 and 2 read as 3 in the next frame.
    pendingScroll_ += scroll;
    MarkChanged();
}

const ButtonControl& Mouse::Control(MouseButton button) const {
    const auto index = static_cast<size_t>(button);
    return buttons_[index < buttons_.size() ? index : 0];
}

bool Mouse::IsAtRest() const {
    for (const ButtonControl& b : buttons_)
        if (b.isPressed() || b.wasPressedThisFrame() || b.wasReleasedThisFrame()) return false;
    return frameDelta_ == Vector2::zero() && frameScroll_ == Vector2::zero();
}

void Mouse::BeginFrame() {
    InputDevice::BeginFrame();
    for (ButtonControl& b : buttons_) b.BeginFrame();
    // Must come before framePosition_ is overwritten: going from x = 10 to x = 25 gives a delta of
    // 15.
    frameDelta_ = livePosition_ - framePosition_;
    framePosition_ = livePosition_;
    frameScroll_ = pendingScroll_;
    pendingScroll_ = {};
}

void Mouse::ReleaseAll() {
    for (ButtonControl& b : buttons_)
        if (b.Set(false)) MarkChanged();
    // The position stays as it is; only held buttons and unread scroll are dropped.
    pendingScroll_ = {};
}

}  // namespace engine
