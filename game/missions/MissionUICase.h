#pragma once

namespace Veltrane {

// One layout of the mission panel. For now only the kinds of layout exist;
// the layouts themselves join the panel later.
class MissionUICase {
public:
    enum class Type { Collect = 0, Build = 1, Task = 2 };

    virtual ~MissionUICase() = default;
};

}  // namespace Veltrane
