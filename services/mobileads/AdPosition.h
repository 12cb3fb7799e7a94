#pragma once

namespace services {

// Where the secondary network places a banner view.
enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight };

}  // namespace services
