#pragma once

#include <string>

#include "engine/core/Ref.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

// The fill of the two ad progress bars: a slider from 0 to 1 and its
// percentage text. Without a slider the value is kept here alone.
class ProgressBar {
public:
    // How fast a bar fills: per second of game time, 0.1 × the loading time.
    static constexpr float kRatePerLoadingTime = 0.1f;

    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Text> text;

    float value() const;
    // Grows the value by dt × 0.1 × `loadingTime` (clamped at 1) and shows it.
    void Grow(float dt, float loadingTime);
    // Back to 0, the text to "0".
    void Clear();
    bool full() const { return value() >= 1.0f; }

    // "<size=150>N%</size>" for a value from 0 to 1.
    static std::string PercentText(float value);

private:
    void SetValue(float value);

    float value_ = 0;
};
