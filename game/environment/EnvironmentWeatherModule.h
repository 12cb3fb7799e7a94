#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/tween/TweenCase.h"
#include "game/core/utils/DuoFloat.h"
#include "game/environment/EnvironmentWeatherPreset.h"

namespace Veltrane {

// The weather in force and the one fading out, and how the two together
// change the values of the part of the day: each weather modifies a value by
// its blend mode, and while a fade runs the results are mixed by its
// progress.
class EnvironmentWeatherModule {
public:
    engine::Ref<EnvironmentWeatherPreset> CurrentWeatherPreset;
    engine::Ref<EnvironmentWeatherPreset> OldWeatherPreset;
    float t = 0.0f;
    bool IsTransitioning = false;
    engine::Ref<engine::ParticleSystem> WeatherParticle;
    engine::Ref<engine::ParticleSystem> OldWeatherParticle;

    void SetWeatherPreset(EnvironmentWeatherPreset* preset, float transitionDuration);
    void RemoveWeatherPreset(float transitionDuration);

    engine::Color GetLightColor(engine::Color value) const;
    // `u` is the pixel's place on the weather's own sky gradient.
    engine::Color GetSkyColor(engine::Color value, float u) const;
    float GetWindMultiplier(float value) const;
    float GetShadowsIntensity(float value) const;
    float GetRimIntensity(float value) const;
    DuoFloat GetClouds(DuoFloat value) const;

    // Writes the scene's fog from the weathers.
    void ApplyFog() const;
    static void SetFogSettings(bool fogEnabled, engine::Color fogColor, float fogDensity,
                               engine::RenderSettings::FogMode fogMode, DuoFloat fogRange);

    // One weather's change of one value.
    static float Blend(Blending mode, float value, float weather);
    static engine::Color Blend(Blending mode, engine::Color value, engine::Color weather);
    static engine::Color BlendSky(Blending mode, engine::Color value, engine::Color weather);

private:
    template <class T, class Modify>
    T Combine(T value, Modify modify) const;
    void StartFade(float transitionDuration);
    void SettleKilledFade();
    void RetireParticle();

    std::shared_ptr<TweenCase> fade;
    std::shared_ptr<int> lifetime = std::make_shared<int>(0);
};

}  // namespace Veltrane
