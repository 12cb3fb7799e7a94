/*
 * Counts presses and releases as they arrive, then at each frame's start compares the counts with
 * those last seen to find the frame's edges.
 */
#include "engine/input/ButtonControl.h"

namespace engine {

bool ButtonControl::Set(bool down) {
    if (live_ == down) return false;
    live_ = down;
    if (down)
        ++presses_;
    else
        ++releases_;
    return true;
}

void ButtonControl::BeginFrame() {
    framePresses_ = presses_ != seenPresses_;
    frameReleases_ = releases_ != seenReleases_;
    seenPresses_ = presses_;
    seenReleases_ = releases_;
    frameDown_ = live_;
}

}  // namespace engine
