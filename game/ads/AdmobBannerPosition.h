#pragma once

// Size and place of a banner of the secondary network: the standard size at a
// place, the adaptive full-width size at a place, or (the two smart kinds) no
// banner at all.
enum class AdmobBannerPosition {
    TopSmartBanner = 0,
    BottomSmartBanner = 1,
    TopCenter = 2,
    TopRight = 3,
    TopLeft = 4,
    BottomCenter = 5,
    BottomRight = 6,
    BottomLeft = 7,
    AdaptiveTop = 8,
    AdaptiveTopLeft = 9,
    AdaptiveTopRight = 10,
    AdaptiveBottom = 11,
    AdaptiveBottomLeft = 12,
    AdaptiveBottomRight = 13,
};
