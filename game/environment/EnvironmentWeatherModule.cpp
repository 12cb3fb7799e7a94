/*
 * Modifies the scene's base values (light, sky, wind, shadows, rim, clouds) by the weather in
 * force and writes the fog. Setting or removing a weather swaps the presets and the particle
 * effect and starts a tween that moves t from 0 to 1. Each getter passes its value through
 * Combine, which reads both presets, IsTransitioning and t; ApplyFog sorts the same cases itself,
 * since fog has no base value. The tween writes only numbers here, so a fade shows only as the
 * getters and ApplyFog are called again.
 */
#include "game/environment/EnvironmentWeatherModule.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Maths.h"
#include "engine/render/Camera.h"
#include "game/core/tween/Tween.h"

namespace Veltrane {

namespace {

// Where no camera tells how far the view reaches.
constexpr float kDefaultFarClip = 1000.0f;

float Lerp(float a, float b, float p) { return engine::Maths::Lerp(a, b, p); }
engine::Color Lerp(engine::Color a, engine::Color b, float p) { return engine::Color::Lerp(a, b, p); }
DuoFloat Lerp(const DuoFloat& a, const DuoFloat& b, float p) { return DuoFloat::Lerp(a, b, p); }

// Fog counts from just beyond what the camera shows: a weather without fog
// is fog that starts and ends there.
float FarDistance() {
    const engine::Camera* camera = engine::Camera::main();
    return (camera != nullptr ? camera->farClipPlane : kDefaultFarClip) + 1.0f;
}

// A disabled fog counts as density 0 whatever the preset stores, so a blend towards it thins the
// fog out.
float FogDensityOf(const EnvironmentWeatherPreset& weather) { return weather.fogEnabled ? weather.fogDensity : 0.0f; }

DuoFloat FogRangeOf(const EnvironmentWeatherPreset& weather, float far) {
    return weather.fogEnabled ? weather.forRange : DuoFloat(far, far);
}

}  // namespace

// None leaves the value as it is. Results are not clamped: subtracting 0.5 from 0.2 gives -0.3.
float EnvironmentWeatherModule::Blend(Blending mode, float value, float weather) {
    switch (mode) {
    case Blending::Override:
        return weather;
    case Blending::Multiply:
        return value * weather;
    case Blending::Additive:
        return value + weather;
    case Blending::Subtract:
        return value - weather;
    case Blending::None:
        break;
    }
    return value;
}

engine::Color EnvironmentWeatherModule::Blend(Blending mode, engine::Color value, engine::Color weather) {
    switch (mode) {
    case Blending::Override:
        return weather;
    case Blending::Multiply:
        return value * weather;
    case Blending::Additive:
        return value + weather;
    case Blending::Subtract:
        return value - weather;
    case Blending::None:
        break;
    }
    return value;
}

engine::Color EnvironmentWeatherModule::BlendSky(Blending mode, engine::Color value, engine::Color weather) {
    engine::Color result = Blend(mode, value, weather);
    // Adding or taking away sky colour keeps the sky as opaque as it was.
    if (mode == Blending::Additive || mode == Blending::Subtract) result.a = value.a;
    return result;
}

// Runs the base value through each weather separately and then mixes the results, so two weathers
// with different blend modes can still fade into each other. With a base of 0.8, an old weather
// multiplying by 0.5 and a current one by 0.25, the ends are 0.4 and 0.2, and p = 0.5 gives 0.3.
template <class T, class Modify>
T EnvironmentWeatherModule::Combine(T value, Modify modify) const {
    const float p = engine::Maths::Clamp01(t);
    if (CurrentWeatherPreset) {
        const T current = modify(*CurrentWeatherPreset, value);
        // Outside a fade t is ignored, so whatever progress it last held does no harm.
        if (!IsTransitioning) return current;
        // With no weather to come from, the fade starts at the unmodified base value.
        if (!OldWeatherPreset) return Lerp(value, current, p);
        return Lerp(modify(*OldWeatherPreset, value), current, p);
    }
    // The current weather is already gone here: the old one fades back to the base value.
    if (OldWeatherPreset && IsTransitioning) return Lerp(modify(*OldWeatherPreset, value), value, p);
    return value;
}

engine::Color EnvironmentWeatherModule::GetLightColor(engine::Color value) const {
    return Combine(value, [](const EnvironmentWeatherPreset& w, engine::Color v) {
        return Blend(w.lightBlending, v, w.lightColor);
    });
}

engine::Color EnvironmentWeatherModule::GetSkyColor(engine::Color value, float u) const {
    return Combine(value, [u](const EnvironmentWeatherPreset& w, engine::Color v) {
        return BlendSky(w.skyBlending, v, w.skyGradient.Evaluate(u));
    });
}

float EnvironmentWeatherModule::GetWindMultiplier(float value) const {
    return Combine(
        value, [](const EnvironmentWeatherPreset& w, float v) { return Blend(w.windBlending, v, w.windMultiplier); });
}

float EnvironmentWeatherModule::GetShadowsIntensity(float value) const {
    return Combine(value, [](const EnvironmentWeatherPreset& w, float v) {
        return Blend(w.shadowsBlending, v, w.shadowsIntensity);
    });
}

float EnvironmentWeatherModule::GetRimIntensity(float value) const {
    return Combine(value,
                   [](const EnvironmentWeatherPreset& w, float v) { return Blend(w.rimBlending, v, w.rimIntensity); });
}

// Both cloud values share one blend mode but have their own influence.
DuoFloat EnvironmentWeatherModule::GetClouds(DuoFloat value) const {
    return Combine(value, [](const EnvironmentWeatherPreset& w, DuoFloat v) {
        return DuoFloat(Blend(w.cloudsBlending, v.firstValue, w.cloudsInfluence1),
                        Blend(w.cloudsBlending, v.secondValue, w.cloudsInfluence2));
    });
}

void EnvironmentWeatherModule::ApplyFog() const {
    const float p = engine::Maths::Clamp01(t);
    const float far = FarDistance();
    const DuoFloat farRange(far, far);
    const EnvironmentWeatherPreset* current = CurrentWeatherPreset.get();
    const EnvironmentWeatherPreset* old = OldWeatherPreset.get();

    if (current != nullptr && !IsTransitioning) {
        SetFogSettings(current->fogEnabled, current->fogColor, current->fogDensity, current->fogMode,
                       current->forRange);
    } else if (current != nullptr && old == nullptr) {
        // Fog builds up from nothing: with a density of 0.04, p = 0.25 gives 0.01, while the range
        // moves in from beyond the far plane.
        SetFogSettings(current->fogEnabled, current->fogColor, Lerp(0.0f, FogDensityOf(*current), p), current->fogMode,
                       Lerp(farRange, FogRangeOf(*current, far), p));
    } else if (current != nullptr) {
        // Fog stays on while either weather has it, or it would vanish at the start of a fade to a
        // clear weather. The mode cannot be mixed, so the new weather's applies from the first
        // step.
        SetFogSettings(current->fogEnabled || old->fogEnabled, Lerp(old->fogColor, current->fogColor, p),
                       Lerp(FogDensityOf(*old), FogDensityOf(*current), p), current->fogMode,
                       Lerp(FogRangeOf(*old, far), FogRangeOf(*current, far), p));
    } else if (old != nullptr && IsTransitioning) {
        // Only the alpha goes to zero; the fog keeps its hue while it thins out.
        engine::Color clearFog = old->fogColor;
        clearFog.a = 0.0f;
        SetFogSettings(old->fogEnabled, Lerp(old->fogColor, clearFog, p), Lerp(FogDensityOf(*old), 0.0f, p),
                       old->fogMode, Lerp(FogRangeOf(*old, far), farRange, p));
    } else {
        SetFogSettings(false, engine::Color::clear(), 0.0f, engine::RenderSettings::FogMode::ExponentialSquared,
                       farRange);
    }
}

void EnvironmentWeatherModule::SetFogSettings(bool fogEnabled, engine::Color fogColor, float fogDensity,
                                              engine::RenderSettings::FogMode fogMode, DuoFloat fogRange) {
    engine::RenderSettings& settings = engine::RenderSettings::Active();
    settings.fog = fogEnabled;
    // With fog off, the other settings keep their last values.
    if (!fogEnabled) return;
    settings.fogColor = fogColor;
    settings.fogDensity = fogDensity;
    settings.fogMode = fogMode;
    if (fogMode != engine::RenderSettings::FogMode::Linear) return;
    settings.fogStartDistance = fogRange.firstValue;
    settings.fogEndDistance = fogRange.secondValue;
}

// The order matters: the outgoing preset is saved before it is overwritten, and its effect is
// retired before WeatherParticle is cleared, or the module would lose its hold on an effect that
// still emits. A null preset is accepted and brings no effect.
void EnvironmentWeatherModule::SetWeatherPreset(EnvironmentWeatherPreset* preset, float transitionDuration) {
    SettleKilledFade();
    const bool hadWeather = static_cast<bool>(CurrentWeatherPreset);
    if (hadWeather) OldWeatherPreset = CurrentWeatherPreset;
    CurrentWeatherPreset = preset;
    if (hadWeather) RetireParticle();

    WeatherParticle.reset();
    if (preset != nullptr && preset->weatherParticle) {
        engine::GameObject* copy = preset->weatherParticle->Instantiate();
        if (engine::Camera* camera = engine::Camera::main()) {
            // As a child of the camera at its origin, the effect follows the view.
            copy->transform()->SetParent(camera->transform(), false);
            copy->transform()->setLocalPosition({});
            copy->transform()->setLocalRotation(engine::Quaternion::identity());
            copy->transform()->setLocalScale({1.0f, 1.0f, 1.0f});
        }
        WeatherParticle = copy->GetComponent<engine::ParticleSystem>();
    }
    if (transitionDuration > 0.0f) StartFade(transitionDuration);
}

void EnvironmentWeatherModule::RemoveWeatherPreset(float transitionDuration) {
    SettleKilledFade();
    // With no current weather there is nothing to remove, and a fade-out already running is left
    // to finish.
    if (!CurrentWeatherPreset) return;
    if (transitionDuration > 0.0f) {
        // The old preset is kept only for a fade; Combine and ApplyFog need it to blend back to no
        // weather.
        OldWeatherPreset = CurrentWeatherPreset;
        StartFade(transitionDuration);
    }
    RetireParticle();
    CurrentWeatherPreset.reset();
}

void EnvironmentWeatherModule::StartFade(float transitionDuration) {
    // One fade at a time: an earlier one finishing would drop the weather
    // that the new fade starts from.
    if (fade) fade->Kill();
    IsTransitioning = true;
    // Reset here rather than by the tween's first step, so a value read before that step shows the
    // start of the fade.
    t = 0.0f;
    // The tween may outlive this module (a reset of the controller's
    // statics); it then writes nothing.
    std::weak_ptr<int> alive = lifetime;
    fade = Tween::DoFloat(0.0f, 1.0f, transitionDuration, [this, alive](float value) {
        if (!alive.expired()) t = value;
    });
    if (fade)
        fade->OnComplete([this, alive] {
            // Checked before any member is touched, since `this` may be gone by then.
            if (alive.expired()) return;
            OldWeatherPreset.reset();
            IsTransitioning = false;
            // A null handle tells SettleKilledFade that nothing is left to settle.
            fade.reset();
        });
}

// Unloading a world kills every tween, this fade's among them, and a killed
// fade never completes: without this its old weather would stay mixed in at
// the progress it had, for good.
void EnvironmentWeatherModule::SettleKilledFade() {
    // A fade already being killed counts as dead even while it is still active. A live one is left
    // alone.
    if (!fade || (fade->IsActive && !fade->IsKilling())) return;
    fade.reset();
    OldWeatherPreset.reset();
    IsTransitioning = false;
}

// The running effect stops emitting; its particles live out their time and
// the object goes once the effect's own duration has passed.
void EnvironmentWeatherModule::RetireParticle() {
    if (!WeatherParticle) return;
    OldWeatherParticle = WeatherParticle;
    WeatherParticle.reset();
    OldWeatherParticle->Stop(true, engine::ParticleSystem::StopBehavior::StopEmitting);
    // The delayed call holds the object and not the module, so it needs no lifetime check, only a
    // test that the object still exists.
    engine::Ref<engine::GameObject> object = OldWeatherParticle->gameObject();
    Tween::DelayedCall(OldWeatherParticle->main.duration, [object] {
        if (object) engine::Object::Destroy(object.get());
    });
}

}  // namespace Veltrane
