#pragma once

#include "engine/render/Camera.h"

namespace Veltrane {

class UIUtils {
public:
    // Wider than 9:16 (width over height). A missing camera reads the screen.
    static bool IsWideScreen(const engine::Camera* camera);
    // 0 when the screen reports no density.
    static float GetDeviceDiagonalSizeInInches();

    static constexpr float kPhoneAspect = 9.0f / 16.0f;
};

}  // namespace Veltrane
