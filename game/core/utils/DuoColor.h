#pragma once

#include "engine/math/Color32.h"

namespace Veltrane {

// A pair of 8-bit colours to blend or draw between.
class DuoColor {
public:
    engine::Color32 firstValue;
    engine::Color32 secondValue;

    DuoColor() = default;
    DuoColor(engine::Color32 first, engine::Color32 second) : firstValue(first), secondValue(second) {}
    explicit DuoColor(engine::Color32 color) : firstValue(color), secondValue(color) {}

    // Channel by channel, truncated toward zero.
    engine::Color32 Lerp(float state) const;
    // One draw for all four channels, so the result lies on the line between the ends.
    engine::Color32 RandomBetween() const;
};

}  // namespace Veltrane
