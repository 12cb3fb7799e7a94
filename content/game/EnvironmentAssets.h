#pragma once

#include "engine/core/ObjectTemplate.h"
#include "engine/render/CustomRenderTexture.h"
#include "engine/render/Material.h"
#include "game/environment/EnvironmentPreset.h"
#include "game/environment/EnvironmentPresetsDatabase.h"
#include "game/environment/EnvironmentWeatherPreset.h"

namespace content {

// The looks of the game's places and their weathers, the two skies and the
// cloud cookie of the scene light; owned here for the life of the program.
class EnvironmentAssets {
public:
    static constexpr float kWeatherTransitionDuration = 3.0f;

    Veltrane::EnvironmentWeatherPreset clear{"Clear"};
    Veltrane::EnvironmentWeatherPreset rain{"Rain"};
    engine::ObjectTemplate rainParticle;

    Veltrane::EnvironmentPreset world1{"World1 Environment"};
    Veltrane::EnvironmentPreset world2{"World2 Environment"};
    Veltrane::EnvironmentPreset tent{"Tent Environment"};
    Veltrane::EnvironmentPreset cave{"Cave Environment"};
    Veltrane::EnvironmentPresetsDatabase database{"Environment Presets Database"};

    engine::Material daySky{"Day Skybox"};
    engine::Material nightSky{"Night Skybox"};
    engine::Material cloudsMaterial{"Clouds Cookie"};
    engine::CustomRenderTexture cloudsCookie{"Clouds Cookie", 256, 256};

    static EnvironmentAssets& Get();

private:
    EnvironmentAssets();
};

}  // namespace content
