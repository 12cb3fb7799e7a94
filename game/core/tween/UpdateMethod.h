#pragma once

namespace Veltrane {

// Which of the tween engine's lists a case runs in, and so which moment of
// the frame loop advances it.
enum class UpdateMethod : int {
    Update = 0,  // every frame
    FixedUpdate = 1,  // every physics step
    LateUpdate = 2,  // late in every frame
};

}  // namespace Veltrane
