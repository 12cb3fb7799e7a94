#pragma once

namespace Veltrane {

// The look of a world: sky, light and weather presets of the environment.
enum class EnvironmentPresetType { World1 = 0, World2 = 1, Tent = 2, Cave = 3 };

}  // namespace Veltrane
