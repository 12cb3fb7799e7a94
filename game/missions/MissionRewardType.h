#pragma once

namespace Veltrane {

// Which of a mission's three reward records applies.
enum class MissionRewardType { Resources = 0, Tool = 1, Generic = 2 };

}  // namespace Veltrane
