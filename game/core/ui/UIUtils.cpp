/*
 * Judges the screen's shape by its aspect and its physical size by pixels and density.
 */
#include "game/core/ui/UIUtils.h"

#include <cmath>

#include "engine/platform/Screen.h"

namespace Veltrane {

bool UIUtils::IsWideScreen(const engine::Camera* camera) {
    const float aspect = camera != nullptr ? camera->aspect() : engine::Screen::aspect();
    return aspect > kPhoneAspect;
}

float UIUtils::GetDeviceDiagonalSizeInInches() {
    const float dpi = engine::Screen::dpi();
    // Written as a negation so that NaN gives 0 as well.
    if (!(dpi > 0.0f)) return 0.0f;
    const float width = static_cast<float>(engine::Screen::width()) / dpi;
    const float height = static_cast<float>(engine::Screen::height()) / dpi;
    // 1200 by 1600 pixels at 400 per inch is 3 by 4 inches, so 5.
    return std::sqrt(width * width + height * height);
}

}  // namespace Veltrane
