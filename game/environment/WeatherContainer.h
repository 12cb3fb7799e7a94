#pragma once

#include "engine/core/Ref.h"
#include "game/core/utils/DuoFloat.h"
#include "game/environment/EnvironmentWeatherPreset.h"

namespace Veltrane {

// A weather of a place: how long it stays (shortest, longest, in seconds) and
// its relative weight when the next weather is chosen.
struct WeatherContainer {
    engine::Ref<EnvironmentWeatherPreset> preset;
    DuoFloat duration{20.0f, 40.0f};
    float chance = 1.0f;
};

}  // namespace Veltrane
