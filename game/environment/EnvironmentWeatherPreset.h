#pragma once

#include <string>

#include "engine/core/Asset.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Gradient.h"
#include "engine/render/RenderSettings.h"
#include "game/core/utils/DuoFloat.h"
#include "game/environment/Blending.h"

namespace Veltrane {

// One weather: for each value it touches, a blend mode and its own value; its
// particle effect and its fog.
class EnvironmentWeatherPreset : public engine::Asset {
public:
    using engine::Asset::Asset;

    Blending lightBlending = Blending::None;
    engine::Color lightColor = engine::Color::white();
    Blending skyBlending = Blending::None;
    engine::Gradient skyGradient;
    Blending shadowsBlending = Blending::None;
    float shadowsIntensity = 1.0f;
    Blending rimBlending = Blending::None;
    float rimIntensity = 1.0f;
    Blending windBlending = Blending::None;
    float windMultiplier = 1.0f;
    Blending cloudsBlending = Blending::None;
    float cloudsInfluence1 = 1.0f;
    float cloudsInfluence2 = 1.0f;

    // May be empty: a weather without particles.
    engine::Ref<engine::ObjectTemplate> weatherParticle;

    bool fogEnabled = false;
    engine::Color fogColor = engine::Color::gray();
    float fogDensity = 0.0f;
    engine::RenderSettings::FogMode fogMode = engine::RenderSettings::FogMode::ExponentialSquared;
    // Start and end distance of linear fog.
    DuoFloat forRange{0.0f, 300.0f};

    bool IsLightBlendingNone() const { return lightBlending == Blending::None; }
    bool IsShadowsBlendingNone() const { return shadowsBlending == Blending::None; }
    bool IsRimBlendingNone() const { return rimBlending == Blending::None; }
    bool IsSkyBlendingNone() const { return skyBlending == Blending::None; }
    bool IsWindBlendingNone() const { return windBlending == Blending::None; }
    bool IsCloudsBlendingNone() const { return cloudsBlending == Blending::None; }
    bool IsFogModeLinear() const { return fogMode == engine::RenderSettings::FogMode::Linear; }

    // Authoring preview while the game runs: shows this weather at once.
    void ApplyWeatherPreset();
};

}  // namespace Veltrane
