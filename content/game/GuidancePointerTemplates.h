#pragma once

namespace Veltrane {
class NavigationHelper;
}

namespace content {

// The guidance pointers' objects: the pointer standing over a target, the
// arrow riding on the player (its graphics the first child, ahead of the
// player) and the line on the ground with its fading material.
class GuidancePointerTemplates {
public:
    // The arrow's graphics stand this far ahead of the player.
    static constexpr float kArrowLead = 1.6f;

    static void Configure(Veltrane::NavigationHelper& helper);
};

}  // namespace content
