#include "game/core/utils/FPSCounter.h"

#include "engine/core/Time.h"
#include "engine/math/Maths.h"
#include "engine/platform/Screen.h"
#include "engine/text/Format.h"

namespace Veltrane {

void FPSCounter::OnFrame() {
    const float frameTime = engine::Time::unscaledDeltaTime();
    // A frame that took no time has no rate; the last one stays.
    if (frameTime > 0.0f) fps = static_cast<float>(engine::Maths::SafeToInt(1.0f / frameTime));
}

FPSCounter::Label FPSCounter::OnGUI() {
    if (!isStyleInitted) {
        labelStyle = LabelStyle{};
        isStyleInitted = true;
    }
    const engine::Rect rect(static_cast<float>(engine::Screen::width() - 210), 0.0f, 200.0f, 20.0f);
    return Label{rect, engine::Format("{0:00}", fps), *labelStyle};
}

}  // namespace Veltrane
