/*
 * Applies the configured sleep timeout and a target frame rate picked from the display's reported
 * rate or the default.
 */
#include "game/core/startup/ScreenSettings.h"

#include <cmath>

#include "engine/math/Maths.h"
#include "engine/platform/Application.h"

namespace Veltrane {

void ScreenSettings::CreateComponent(engine::GameObject& /*holderObject*/) {
    engine::Screen::SetSleepTimeout(sleepTimeout);
    engine::Application::SetTargetFrameRate(ChooseFrameRate(engine::Screen::refreshRate()));
}

int ScreenSettings::ChooseFrameRate(engine::Screen::RefreshRate display) const {
    // A zero in either part means no usable rate. For example, 60000/1001 is about 59.94 and gives
    // 60, while 0/1 gives the default.
    if (setFrameRateAutomatically && display.numerator != 0 && display.denominator != 0)
        return engine::Maths::SafeToInt(std::nearbyint(display.value()));
    return static_cast<int>(defaultFrameRate);
}

}  // namespace Veltrane
