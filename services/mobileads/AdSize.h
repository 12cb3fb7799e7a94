#pragma once

namespace services {

// The size of a banner view of the secondary network.
struct AdSize {
    enum class Kind { Standard, MediumRectangle, AdaptiveFullWidth };

    Kind kind = Kind::Standard;
    int width = 0;
    int height = 0;
};

}  // namespace services
