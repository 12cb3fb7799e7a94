#pragma once

#include "engine/math/Color.h"
#include "engine/math/Gradient.h"

namespace Veltrane {

// The look of one part of the day: the scene light, the shader values and the
// sky colours from the bottom (0) to the top (1).
struct PartOfDayPreset {
    // Seconds the part lasts when the cycle walks all four parts.
    float partOfDayDuration = 60.0f;
    engine::Color lightColor = engine::Color::white();
    float shadowsIntensity = 1.0f;
    float rimIntensity = 1.0f;
    engine::Gradient skyGradient;
    float windMultiplier = 1.0f;
    float cloudsInfluence1 = 1.0f;
    float cloudsInfluence2 = 1.0f;
};

}  // namespace Veltrane
