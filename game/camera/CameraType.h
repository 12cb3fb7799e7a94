#pragma once

namespace Veltrane {

// Which rig a virtual camera serves: the orbit camera of play or the
// preview that shows the player a target. Stored as its number.
enum class CameraType : int {
    Gameplay = 0,
    Preview = 1,
};

}  // namespace Veltrane
