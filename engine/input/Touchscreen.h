#pragma once

#include <vector>

#include "engine/input/InputDevice.h"
#include "engine/input/Touch.h"

namespace engine {

// The touch screen of the current engine. Every touch shows in at least two
// frames: the one it began in (phase Began) and the one it ended in (Ended),
// even when the finger went down and up between two frames (a tap).
class Touchscreen : public InputDevice {
public:
    Touchscreen() : InputDevice(true) {}
    static Touchscreen* current();

    // An id that is already down is moved instead (with a warning); moving or
    // ending an unknown id is logged and ignored.
    void BeginTouch(int touchId, Vector2 position);
    void MoveTouch(int touchId, Vector2 position);
    void EndTouch(int touchId);
    // Down and up before the next frame.
    void Tap(int touchId, Vector2 position);

    // The touches of this frame, in the order they began.
    const std::vector<Touch>& touches() const { return frameTouches_; }
    int touchCount() const { return static_cast<int>(frameTouches_.size()); }
    // Null when there is none.
    const Touch* FindTouch(int touchId) const;
    bool IsAtRest() const override { return frameTouches_.empty(); }

protected:
    void BeginFrame() override;
    void ReleaseAll() override;

private:
    struct Finger {
        int id;
        Vector2 position;
        Vector2 start;
        Vector2 reported;
        bool beginReported = false;
        bool ended = false;
        bool endReported = false;
    };
    Finger* FindFinger(int touchId);

    std::vector<Finger> fingers_;
    std::vector<Touch> frameTouches_;
};

}  // namespace engine
