#pragma once

#include <vector>

#include "engine/input/Key.h"
#include "engine/math/Vector2.h"

namespace engine {

// A two-axis action bound to gamepad sticks and sets of four directions on
// the keyboard. Its value is that of its most deflected binding (the earlier
// one on a tie). A key set gives -1, 0 or 1 per axis from the keys held, cut
// back to length 1 on the diagonals; a stick gives its value, or zero inside
// its dead zone.
class InputAction2D {
public:
    enum class Stick { Left, Right };
    // Each direction may have several keys (W and the up arrow).
    struct KeyDirections {
        std::vector<Key> up;
        std::vector<Key> down;
        std::vector<Key> left;
        std::vector<Key> right;
    };
    static KeyDirections WasdAndArrows();

    InputAction2D& AddStick(Stick stick, float deadZone = 0.0f);
    InputAction2D& AddKeys(KeyDirections keys);

    // The current frame's value; no binding, no devices: zero.
    Vector2 ReadValue() const;
    bool IsActuated(float threshold = 0.0f) const { return ReadValue().magnitude() > threshold; }

private:
    struct StickBinding {
        Stick stick;
        float deadZone;
    };
    struct Binding {
        bool isStick;
        StickBinding stick;
        KeyDirections keys;
    };
    static Vector2 Read(const Binding& binding);

    std::vector<Binding> bindings_;
};

}  // namespace engine
