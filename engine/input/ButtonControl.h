#pragma once

#include <cstdint>

namespace engine {

// One button's state as the frames see it. The program (or a test) sets the
// live state whenever it likes; each frame reads the state as it was when
// the frame began, and the presses and releases since the frame before, so a
// press and release between two frames still shows as both edges.
class ButtonControl {
public:
    // True when the live state changed.
    bool Set(bool down);
    void BeginFrame();

    bool isPressed() const { return frameDown_; }
    bool wasPressedThisFrame() const { return framePresses_; }
    bool wasReleasedThisFrame() const { return frameReleases_; }
    bool liveState() const { return live_; }

private:
    bool live_ = false;
    bool frameDown_ = false;
    bool framePresses_ = false;
    bool frameReleases_ = false;
    uint32_t presses_ = 0;
    uint32_t releases_ = 0;
    uint32_t seenPresses_ = 0;
    uint32_t seenReleases_ = 0;
};

}  // namespace engine
