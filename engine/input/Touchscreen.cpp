/*
 * Turns touch events that arrive between frames into one list of touches per frame. BeginTouch,
 * MoveTouch and EndTouch only edit the live finger records; BeginFrame then makes one Touch from
 * each record and drops the fingers whose end it has just shown. Flags on each finger hold an end
 * back until its begin has been shown. Readers of the frame list therefore see no change until the
 * next BeginFrame.
 */
#include "engine/input/Touchscreen.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/input/InputSystem.h"
#include "engine/platform/Log.h"

namespace engine {

Touchscreen* Touchscreen::current() {
    Touchscreen& screen = InputSystem::Current().touchscreen();
    return screen.connected() ? &screen : nullptr;
}

// Skips ended fingers, so an id can begin again while its earlier touch still waits to report its
// end.
Touchscreen::Finger* Touchscreen::FindFinger(int touchId) {
    for (Finger& f : fingers_)
        if (f.id == touchId && !f.ended) return &f;
    return nullptr;
}

void Touchscreen::BeginTouch(int touchId, Vector2 position) {
    if (!std::isfinite(position.x) || !std::isfinite(position.y)) {
        Log::Warning("[Input]: ignored a touch at a non-finite position");
        return;
    }
    if (FindFinger(touchId) != nullptr) {
        Log::Warning("[Input]: touch " + std::to_string(touchId) + " began twice; moved instead");
        MoveTouch(touchId, position);
        return;
    }
    fingers_.push_back(Finger{touchId, position, position, position});
    MarkChanged();
}

void Touchscreen::MoveTouch(int touchId, Vector2 position) {
    Finger* finger = FindFinger(touchId);
    if (finger == nullptr) {
        Log::Warning("[Input]: touch " + std::to_string(touchId) + " moved but is not down");
        return;
    }
    if (!std::isfinite(position.x) || !std::isfinite(position.y) || finger->position == position) return;
    finger->position = position;
    MarkChanged();
}

void Touchscreen::EndTouch(int touchId) {
    Finger* finger = FindFinger(touchId);
    if (finger == nullptr) {
        Log::Warning("[Input]: touch " + std::to_string(touchId) + " ended but is not down");
        return;
    }
    finger->ended = true;
    MarkChanged();
}

void Touchscreen::Tap(int touchId, Vector2 position) {
    BeginTouch(touchId, position);
    EndTouch(touchId);
}

const Touch* Touchscreen::FindTouch(int touchId) const {
    for (const Touch& t : frameTouches_)
        if (t.touchId == touchId) return &t;
    return nullptr;
}

void Touchscreen::BeginFrame() {
    InputDevice::BeginFrame();
    frameTouches_.clear();
    for (Finger& f : fingers_) {
        // The delta runs from the last reported position, so several moves between frames add up:
        // x going 10, 14, 20 gives 10.
        Touch touch{f.id, f.position, f.start, f.position - f.reported, TouchPhase::Stationary};
        if (!f.beginReported) {
            // An end that came before the begin was seen waits one frame.
            touch.phase = TouchPhase::Began;
            touch.delta = {};
            f.beginReported = true;
        } else if (f.ended) {
            touch.phase = TouchPhase::Ended;
            f.endReported = true;
        } else if (touch.delta != Vector2::zero()) {
            touch.phase = TouchPhase::Moved;
        }
        f.reported = f.position;
        frameTouches_.push_back(touch);
    }
    // Erasing waits until the loop is done, since removing elements inside it would invalidate its
    // iterators.
    std::erase_if(fingers_, [](const Finger& f) { return f.endReported; });
}

void Touchscreen::ReleaseAll() {
    for (Finger& f : fingers_)
        if (!f.ended) {
            f.ended = true;
            MarkChanged();
        }
}

}  // namespace engine
