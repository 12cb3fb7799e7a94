/*
 * Fills one shared set of environment data in its constructor. Small helpers produce the parts of
 * a day, the constructor joins them with weathers into four places, and the database then lists
 * those places. Weathers, places and database point at members of the same object, so that object
 * must stay at one address, which the static in Get provides.
 */
#include "content/game/EnvironmentAssets.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"

namespace content {

namespace {

using engine::Color;
using Veltrane::PartOfDay;
using Veltrane::PartOfDayPreset;

engine::Gradient TwoColours(Color bottom, Color top) {
    engine::Gradient gradient;
    gradient.SetKeys({{bottom, 0.0f}, {top, 1.0f}}, {});
    return gradient;
}

PartOfDayPreset Day() {
    PartOfDayPreset part;
    part.lightColor = {1.0f, 0.96f, 0.88f, 1.0f};
    part.skyGradient = TwoColours({0.75f, 0.88f, 1.0f, 1.0f}, {0.25f, 0.5f, 0.95f, 1.0f});
    return part;
}

// Also sets shadows, rim, wind and clouds, which Day leaves at the preset's defaults.
PartOfDayPreset Night() {
    PartOfDayPreset part;
    part.lightColor = {0.18f, 0.22f, 0.45f, 1.0f};
    part.shadowsIntensity = 0.5f;
    part.rimIntensity = 0.3f;
    part.windMultiplier = 0.5f;
    part.cloudsInfluence1 = 0.2f;
    part.cloudsInfluence2 = 0.2f;
    part.skyGradient = TwoColours({0.08f, 0.1f, 0.2f, 1.0f}, {0.01f, 0.02f, 0.08f, 1.0f});
    return part;
}

// Indoors: no sky to speak of and no wind.
PartOfDayPreset Indoors(Color light) {
    PartOfDayPreset part;
    part.lightColor = light;
    part.windMultiplier = 0.0f;
    part.cloudsInfluence1 = 0.0f;
    part.cloudsInfluence2 = 0.0f;
    part.skyGradient = TwoColours({0.1f, 0.08f, 0.06f, 1.0f}, {0.05f, 0.04f, 0.03f, 1.0f});
    return part;
}

void DayAndNight(Veltrane::EnvironmentPreset& preset, Veltrane::EnvironmentPresetType type) {
    preset.type = type;
    // The parts are flags joined with |, and each one enabled here has its preset filled in below.
    preset.enabledPartsOfDay = PartOfDay::Day | PartOfDay::Night;
    preset.dayPreset = Day();
    preset.nightPreset = Night();
    preset.weatherTransitionDuration = EnvironmentAssets::kWeatherTransitionDuration;
}

}  // namespace

EnvironmentAssets::EnvironmentAssets()
    : rainParticle("Rain", [](engine::GameObject& root) {
          auto* particles = root.AddComponent<engine::ParticleSystem>();
          particles->main.duration = 2.0f;
      }) {
    // The light colour scales the light of the hour instead of replacing it, so rain keeps night
    // darker than day: red 1.0 becomes 0.6, and 0.18 becomes 0.108. The clear weather is not
    // touched here and keeps its defaults.
    rain.lightBlending = Veltrane::Blending::Multiply;
    rain.lightColor = {0.6f, 0.6f, 0.65f, 1.0f};
    rain.windBlending = Veltrane::Blending::Additive;
    rain.windMultiplier = 0.5f;
    rain.fogEnabled = true;
    rain.fogColor = {0.55f, 0.58f, 0.62f, 1.0f};
    rain.fogDensity = 0.02f;
    rain.fogMode = engine::RenderSettings::FogMode::ExponentialSquared;
    rain.weatherParticle = &rainParticle;

    DayAndNight(world1, Veltrane::EnvironmentPresetType::World1);
    world1.weather = {{&clear, {20.0f, 40.0f}, 1.0f}, {&rain, {15.0f, 30.0f}, 1.0f}};
    DayAndNight(world2, Veltrane::EnvironmentPresetType::World2);
    // Apart from name and type, world2 differs from world1 only in this list: clear gets a longer
    // range, 30 to 60 against 20 to 40, and rain a shorter one.
    world2.weather = {{&clear, {30.0f, 60.0f}, 3.0f}, {&rain, {10.0f, 20.0f}, 1.0f}};

    // Inside the tent the cycle goes on, dimmed, without weather.
    tent.type = Veltrane::EnvironmentPresetType::Tent;
    tent.enabledPartsOfDay = PartOfDay::Day | PartOfDay::Night;
    tent.dayPreset = Indoors({0.95f, 0.8f, 0.6f, 1.0f});
    tent.nightPreset = Indoors({0.35f, 0.25f, 0.2f, 1.0f});
    // The cave knows no time of day.
    cave.type = Veltrane::EnvironmentPresetType::Cave;
    // Only the day preset is filled in, so enabling Night here would also call for a nightPreset.
    cave.enabledPartsOfDay = PartOfDay::Day;
    cave.dayPreset = Indoors({0.4f, 0.45f, 0.55f, 1.0f});

    // A new place has to be added to this list as well, or the database will not hold it.
    database.presets = {&world1, &world2, &tent, &cave};
    cloudsCookie.setMaterial(&cloudsMaterial);
}

EnvironmentAssets& EnvironmentAssets::Get() {
    static EnvironmentAssets assets;
    return assets;
}

}  // namespace content
