/*
 * Turns each binding into a two-axis vector and picks the longest. The Add calls append to the
 * binding list and return the action, so they can be chained, and their order settles ties. Read
 * looks up the current device on each call, so a device that is not connected contributes zero.
 */
#include "engine/input/InputAction2D.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/input/Gamepad.h"
#include "engine/input/Keyboard.h"

namespace engine {
namespace {

bool AnyHeld(const Keyboard& keyboard, const std::vector<Key>& keys) {
    return std::any_of(keys.begin(), keys.end(), [&](Key k) { return keyboard.isPressed(k); });
}

}  // namespace

InputAction2D::KeyDirections InputAction2D::WasdAndArrows() {
    return {{Key::W, Key::UpArrow}, {Key::S, Key::DownArrow}, {Key::A, Key::LeftArrow}, {Key::D, Key::RightArrow}};
}

InputAction2D& InputAction2D::AddStick(Stick stick, float deadZone) {
    bindings_.push_back(Binding{true, {stick, std::max(deadZone, 0.0f)}, {}});
    return *this;
}

InputAction2D& InputAction2D::AddKeys(KeyDirections keys) {
    bindings_.push_back(Binding{false, {}, std::move(keys)});
    return *this;
}

Vector2 InputAction2D::Read(const Binding& binding) {
    if (binding.isStick) {
        const Gamepad* pad = Gamepad::current();
        if (pad == nullptr) return {};
        const Vector2 value = binding.stick.stick == Stick::Left ? pad->leftStick() : pad->rightStick();
        // A value beyond the dead zone is passed on unscaled: with a dead zone of 0.2, a
        // deflection of 0.3 stays 0.3.
        return value.magnitude() <= binding.stick.deadZone ? Vector2{} : value;
    }
    const Keyboard* keyboard = Keyboard::current();
    if (keyboard == nullptr) return {};
    const KeyDirections& k = binding.keys;
    // Opposite keys cancel out: A and D held together give x = 0.
    Vector2 value{(AnyHeld(*keyboard, k.right) ? 1.0f : 0.0f) - (AnyHeld(*keyboard, k.left) ? 1.0f : 0.0f),
                  (AnyHeld(*keyboard, k.up) ? 1.0f : 0.0f) - (AnyHeld(*keyboard, k.down) ? 1.0f : 0.0f)};
    const float lengthSqr = value.sqrMagnitude();
    // W and D give (1, 1) with squared length 2; dividing by about 1.414 leaves roughly (0.707,
    // 0.707).
    if (lengthSqr > 1.0f) value = value / std::sqrt(lengthSqr);
    return value;
}

Vector2 InputAction2D::ReadValue() const {
    Vector2 best;
    float bestLength = 0.0f;
    for (const Binding& binding : bindings_) {
        const Vector2 value = Read(binding);
        const float length = value.sqrMagnitude();
        if (length > bestLength) {
            best = value;
            bestLength = length;
        }
    }
    return best;
}

}  // namespace engine
