#pragma once

// Where the secondary network's medium rectangle sits.
enum class MRecAdsPosition {
    TopLeft = 0,
    TopRight = 1,
    BottomLeft = 2,
    BottomRight = 3,
};
