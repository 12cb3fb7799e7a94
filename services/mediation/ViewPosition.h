#pragma once

namespace services {

// Where the primary network places a banner or medium rectangle on screen.
enum class ViewPosition {
    TopLeft,
    TopCenter,
    TopRight,
    Centered,
    CenterLeft,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight,
};

}  // namespace services
