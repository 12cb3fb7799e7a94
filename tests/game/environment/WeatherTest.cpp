/*
 * Tests how a weather preset alters light, wind, fog and particles, first on
 * EnvironmentWeatherModule alone and then through EnvironmentController. The module tests set or
 * remove a preset with a fade time, then either write the progress t by hand for exact mixes or
 * step the engine to let the fade run. GetLightColor and GetWindMultiplier return mixed values,
 * while ApplyFog writes the mix to the shared RenderSettings, so a fog check has to follow an
 * ApplyFog call. The controller tests need AddController first and change world1 before calling
 * SetPreset, since that call puts the place's settings into effect.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/ObjectTemplate.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"
#include "game/environment/EnvironmentWeatherModule.h"
#include "tests/game/environment/EnvironmentFixture.h"

namespace environment_test {
namespace {

using engine::RenderSettings;
using Veltrane::Blending;
using Veltrane::EnvironmentWeatherModule;
using Veltrane::EnvironmentWeatherPreset;
using Veltrane::WeatherContainer;
using FogMode = engine::RenderSettings::FogMode;

TEST(WeatherBlending, EachModeChangesAValueItsOwnWay) {
    struct Case {
        Blending mode;
        float expected;
        Color expectedSky;
    };
    const Color value{0.5f, 0.4f, 0.2f, 0.8f};
    const Color weather{0.25f, 0.5f, 0.1f, 0.5f};
    // For the plain numbers, Override and Subtract both give 0.25, so the sky colours tell them
    // apart: green is 0.5 for one and 0.4 - 0.5 = -0.1 for the other, which also shows that
    // nothing clamps at zero.
    const Case cases[] = {
        {Blending::None, 0.5f, value},
        {Blending::Override, 0.25f, weather},
        {Blending::Multiply, 0.125f, {0.125f, 0.2f, 0.02f, 0.4f}},
        {Blending::Additive, 0.75f, {0.75f, 0.9f, 0.3f, 0.8f}},
        {Blending::Subtract, 0.25f, {0.25f, -0.1f, 0.1f, 0.8f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        EXPECT_FLOAT_EQ(EnvironmentWeatherModule::Blend(c.mode, 0.5f, 0.25f), c.expected);
        const Color sky = EnvironmentWeatherModule::BlendSky(c.mode, value, weather);
        EXPECT_NEAR(sky.r, c.expectedSky.r, 1e-6f);
        EXPECT_NEAR(sky.g, c.expectedSky.g, 1e-6f);
        EXPECT_NEAR(sky.b, c.expectedSky.b, 1e-6f);
        EXPECT_NEAR(sky.a, c.expectedSky.a, 1e-6f) << "adding and taking away keep the sky's alpha";
    }
    // The light colour mixes alpha like any channel.
    EXPECT_FLOAT_EQ(EnvironmentWeatherModule::Blend(Blending::Additive, value, weather).a, 1.3f);
}

TEST(WeatherChoice, TheFirstContainerWhoseRunningChanceReachesTheDrawWins) {
    struct Case {
        std::vector<float> chances;
        float draw;
        int expected;
    };
    // Chances are shares of their sum: 1 and 3 give running values of 0.25 and 1. A draw of 0.25
    // just reaches the first, so index 0 wins, while 0.3 passes on to index 1. With 0, 2 and 2 the
    // running values are 0, 0.5 and 1, so a draw of 0.5 picks index 1. When the chances sum to
    // zero, index 0 is chosen whatever the draw.
    const Case cases[] = {
        {{0.0f, 0.0f, 0.0f}, 0.0f, 0}, {{0.0f, 0.0f, 0.0f}, 0.7f, 0}, {{0.0f, 0.0f, 0.0f}, 1.0f, 0},
        {{1.0f, 3.0f}, 0.3f, 1},       {{1.0f, 3.0f}, 0.2f, 0},       {{1.0f, 3.0f}, 0.25f, 0},
        {{1.0f, 3.0f}, 1.0f, 1},       {{0.0f, 2.0f, 2.0f}, 0.5f, 1}, {{2.0f}, 0.9f, 0},
    };
    for (const Case& c : cases) {
        std::vector<WeatherContainer> weathers;
        for (float chance : c.chances) weathers.push_back({nullptr, {1.0f, 2.0f}, chance});
        EXPECT_EQ(EnvironmentController::GetNextWeatherIndex(weathers, c.draw), c.expected)
            << "draw " << c.draw << " over " << c.chances.size() << " weathers";
    }
    EXPECT_EQ(EnvironmentController::GetNextWeatherIndex({}, 0.5f), -1);
}

class WeatherTest : public EnvironmentTest {
protected:
    void SetUp() override {
        EnvironmentTest::SetUp();
        // Puts the point just beyond the far clip at 99 + 1 = 100, which keeps the fog distances
        // easy to work out.
        camera->farClipPlane = 99.0f;
        // Grey works relative to the base values and dark replaces them: white light becomes 0.5
        // or 0, and a wind of 1 becomes 1.5 or 0.
        grey.lightBlending = Blending::Multiply;
        grey.lightColor = {0.5f, 0.5f, 0.5f, 1.0f};
        grey.windBlending = Blending::Additive;
        grey.windMultiplier = 0.5f;
        grey.fogEnabled = true;
        grey.fogColor = {0.4f, 0.4f, 0.4f, 1.0f};
        grey.fogDensity = 0.02f;
        grey.fogMode = FogMode::Linear;
        grey.forRange = {10.0f, 50.0f};
        dark.lightBlending = Blending::Override;
        dark.lightColor = Color::black();
        dark.windBlending = Blending::Override;
        dark.windMultiplier = 0.0f;
    }

    // The modules are given the addresses of these presets. As fixture members they outlive the
    // modules that a test body makes.
    EnvironmentWeatherPreset grey{"Grey"};
    EnvironmentWeatherPreset dark{"Dark"};
};

// The results of the weather in force and the one fading out, mixed by the
// fade's progress.
TEST_F(WeatherTest, TheWeathersInForceAndFadingOutAreMixedByTheFade) {
    EnvironmentWeatherModule weather;
    const Color light = Color::white();
    EXPECT_EQ(weather.GetLightColor(light), light) << "no weather";

    weather.SetWeatherPreset(&grey, 0.0f);
    EXPECT_EQ(weather.GetLightColor(light), grey.lightColor) << "in force at once";
    EXPECT_FLOAT_EQ(weather.GetWindMultiplier(1.0f), 1.5f);

    weather.SetWeatherPreset(&dark, 0.0f);
    EXPECT_EQ(weather.OldWeatherPreset.get(), &grey) << "recorded, but takes no part without a fade";
    EXPECT_EQ(weather.GetLightColor(light), Color::black());

    EnvironmentWeatherModule fading;
    fading.SetWeatherPreset(&grey, 2.0f);
    EXPECT_TRUE(fading.IsTransitioning);
    // Setting t by hand stands for the passing of time, so the mix is exact. Halfway from
    // untouched white at 1 to grey's 0.5 is 0.75, and the wind is halfway from 1 to 1.5.
    fading.t = 0.5f;
    EXPECT_TRUE(Near(fading.GetLightColor(light), {0.75f, 0.75f, 0.75f, 1.0f})) << "fading in over no weather";
    EXPECT_FLOAT_EQ(fading.GetWindMultiplier(1.0f), 1.25f);

    fading.SetWeatherPreset(&dark, 2.0f);
    // A quarter of the way from grey to dark: light from 0.5 to 0 gives 0.375, wind from 1.5 to 0
    // gives 1.125.
    fading.t = 0.25f;
    EXPECT_TRUE(Near(fading.GetLightColor(light), {0.375f, 0.375f, 0.375f, 1.0f})) << "from the old weather";
    EXPECT_FLOAT_EQ(fading.GetWindMultiplier(1.0f), 1.125f);

    fading.RemoveWeatherPreset(2.0f);
    // Dark is now the old weather and the far end is the unchanged input, so light and wind both
    // go from 0 to 1 and stand at 0.5 halfway.
    fading.t = 0.5f;
    EXPECT_FALSE(fading.CurrentWeatherPreset);
    EXPECT_TRUE(Near(fading.GetLightColor(light), {0.5f, 0.5f, 0.5f, 1.0f})) << "fading out towards no weather";
    EXPECT_FLOAT_EQ(fading.GetWindMultiplier(1.0f), 0.5f);
}

TEST_F(WeatherTest, AFadeRunsInScaledTimeAndDropsTheOldWeatherWhenDone) {
    EnvironmentWeatherModule weather;
    weather.SetWeatherPreset(&grey, 0.0f);
    weather.SetWeatherPreset(&dark, 2.0f);
    StepSeconds(1.0f);
    EXPECT_NEAR(weather.t, 0.5f, 0.02f);
    EXPECT_TRUE(weather.IsTransitioning);
    StepSeconds(1.1f);
    EXPECT_FALSE(weather.IsTransitioning);
    EXPECT_FALSE(weather.OldWeatherPreset);
    EXPECT_EQ(weather.GetLightColor(Color::white()), Color::black());

    // A fade started over a running one replaces it: the first one's end
    // must not drop the weather the second fades from.
    weather.SetWeatherPreset(&grey, 2.0f);
    StepSeconds(1.0f);
    weather.SetWeatherPreset(&dark, 2.0f);
    // The first fade would have ended 1 second into this step, while the second still has half a
    // second to run.
    StepSeconds(1.5f);
    EXPECT_TRUE(weather.IsTransitioning);
    EXPECT_EQ(weather.OldWeatherPreset.get(), &grey);
}

TEST_F(WeatherTest, AFadeKilledWithItsWorldLeavesNoWeatherHalfMixedIn) {
    EnvironmentWeatherModule weather;
    weather.SetWeatherPreset(&grey, 0.0f);
    weather.SetWeatherPreset(&dark, 2.0f);
    StepSeconds(0.5f);
    // The tween dies 0.5 seconds into a 2 second fade, so its end is never reached. Removing the
    // weather with no fade then has to clear the transition state and the old weather by itself.
    Veltrane::Tween::RemoveAll();
    StepSeconds(3.0f);
    weather.RemoveWeatherPreset(0.0f);
    EXPECT_FALSE(weather.IsTransitioning);
    EXPECT_EQ(weather.GetLightColor(Color::white()), Color::white());
    weather.ApplyFog();
    EXPECT_FALSE(RenderSettings::Active().fog);
}

TEST_F(WeatherTest, FogFollowsTheWeathers) {
    // Shared by the three modules below, so each ApplyFog overwrites what an earlier one left.
    RenderSettings& fog = RenderSettings::Active();
    EnvironmentWeatherModule weather;
    weather.ApplyFog();
    EXPECT_FALSE(fog.fog) << "no weather, no fog";

    weather.SetWeatherPreset(&grey, 0.0f);
    weather.ApplyFog();
    EXPECT_TRUE(fog.fog);
    EXPECT_EQ(fog.fogMode, FogMode::Linear);
    EXPECT_FLOAT_EQ(fog.fogDensity, 0.02f);
    EXPECT_FLOAT_EQ(fog.fogStartDistance, 10.0f);
    EXPECT_FLOAT_EQ(fog.fogEndDistance, 50.0f);

    // Fading in from nothing: from no density, and from just beyond the far
    // clip (99 + 1).
    EnvironmentWeatherModule fadingIn;
    fadingIn.SetWeatherPreset(&grey, 2.0f);
    fadingIn.t = 0.5f;
    fadingIn.ApplyFog();
    EXPECT_FLOAT_EQ(fog.fogDensity, 0.01f);
    EXPECT_FLOAT_EQ(fog.fogStartDistance, 55.0f);
    EXPECT_FLOAT_EQ(fog.fogEndDistance, 75.0f);

    // A fogless weather over a foggy one: fog stays on, fading away.
    fadingIn.SetWeatherPreset(&dark, 2.0f);
    fadingIn.t = 0.5f;
    fadingIn.ApplyFog();
    EXPECT_TRUE(fog.fog);
    EXPECT_FLOAT_EQ(fog.fogDensity, 0.01f);

    // Only the old weather left, fading out: its colour towards clear.
    EnvironmentWeatherModule fadingOut;
    fadingOut.SetWeatherPreset(&grey, 0.0f);
    fadingOut.RemoveWeatherPreset(2.0f);
    fadingOut.t = 0.5f;
    fadingOut.ApplyFog();
    EXPECT_TRUE(fog.fog);
    // Grey's alpha of 1 is halfway to 0, and the end distance is halfway from 50 back out to 100.
    EXPECT_FLOAT_EQ(fog.fogColor.a, 0.5f);
    EXPECT_FLOAT_EQ(fog.fogDensity, 0.01f);
    EXPECT_FLOAT_EQ(fog.fogEndDistance, 75.0f);

    // Fog switched off leaves the other settings as they were.
    const float density = fog.fogDensity;
    // Just the on flag may change: the density of 0.5 passed here must not replace the 0.01
    // already set.
    EnvironmentWeatherModule::SetFogSettings(false, Color::red(), 0.5f, FogMode::Exponential, {1.0f, 2.0f});
    EXPECT_FALSE(fog.fog);
    EXPECT_FLOAT_EQ(fog.fogDensity, density);
}

TEST_F(WeatherTest, AWeatherBringsItsParticlesUnderTheCameraAndTheReplacedOnesDieOut) {
    engine::ObjectTemplate rain(
        "Rain", [](engine::GameObject& root) { root.AddComponent<engine::ParticleSystem>()->main.duration = 1.0f; });
    grey.weatherParticle = &rain;
    EnvironmentWeatherModule weather;
    weather.SetWeatherPreset(&grey, 0.0f);
    ASSERT_TRUE(weather.WeatherParticle);
    engine::Transform* copy = weather.WeatherParticle->transform();
    EXPECT_EQ(copy->parent(), camera->transform());
    EXPECT_EQ(copy->localPosition(), engine::Vector3{});

    // Taken before the swap, since WeatherParticle is empty afterwards. The Ref turns false when
    // its object is destroyed, so it shows the object alive 0.9 seconds after the swap and gone by
    // 1.1.
    const engine::Ref<engine::GameObject> first = weather.WeatherParticle->gameObject();
    weather.SetWeatherPreset(&dark, 0.0f);
    EXPECT_FALSE(weather.WeatherParticle) << "the new weather has none";
    ASSERT_TRUE(weather.OldWeatherParticle);
    EXPECT_FALSE(weather.OldWeatherParticle->isEmitting());
    StepSeconds(0.9f);
    EXPECT_TRUE(first);
    StepSeconds(0.2f);
    EXPECT_FALSE(first) << "gone after the effect's own duration";
}

TEST_F(WeatherTest, APlaceWithSeveralWeathersKeepsChoosingOneWithOneSetsItWithNoneClearsIt) {
    AddController();
    world1.weatherTransitionDuration = 1.0f;
    world1.weather = {{&grey, {5.0f, 5.0f}, 1.0f}};
    EnvironmentController::SetPreset(EnvironmentPresetType::World1);
    EXPECT_FALSE(EnvironmentController::IsWeatherRoutineRunning());
    EXPECT_EQ(EnvironmentController::WeatherModule()->CurrentWeatherPreset.get(), &grey);

    world1.weather = {{&grey, {5.0f, 5.0f}, 1.0f}, {&dark, {5.0f, 5.0f}, 1.0f}};
    EnvironmentController::SetPreset(EnvironmentPresetType::World1);
    EXPECT_TRUE(EnvironmentController::IsWeatherRoutineRunning());
    std::vector<const EnvironmentWeatherPreset*> seen;
    // Samples first and steps after. Both containers give 5 seconds, so a step covers one stay and
    // twelve samples span several choices.
    for (int i = 0; i < 12; ++i) {
        seen.push_back(EnvironmentController::WeatherModule()->CurrentWeatherPreset.get());
        StepSeconds(5.0f);
    }
    EXPECT_NE(std::count(seen.begin(), seen.end(), &grey), 0);
    EXPECT_NE(std::count(seen.begin(), seen.end(), &dark), 0);

    // The switch holds the choice after the current weather's time.
    EnvironmentController::SetWeatherEnabled(false);
    const EnvironmentWeatherPreset* held = EnvironmentController::WeatherModule()->CurrentWeatherPreset.get();
    StepSeconds(60.0f);
    EXPECT_EQ(EnvironmentController::WeatherModule()->CurrentWeatherPreset.get(), held);

    world1.weather.clear();
    // The switch has not been turned back on here, yet an empty list still ends the routine and
    // clears the weather.
    EnvironmentController::SetPreset(EnvironmentPresetType::World1);
    EXPECT_FALSE(EnvironmentController::IsWeatherRoutineRunning());
    EXPECT_FALSE(EnvironmentController::WeatherModule()->CurrentWeatherPreset);
}

TEST_F(WeatherTest, TheWeatherChangesThePartOfDayWhenItIsNextApplied) {
    AddController();
    world1.weather = {{&grey, {5.0f, 5.0f}, 1.0f}};
    // With no fade, grey is fully in force by the second SetPreset, so the sun and the wind show
    // its whole effect and not a mix.
    world1.weatherTransitionDuration = 0.0f;
    EnvironmentController::SetPreset(EnvironmentPresetType::World1);
    EXPECT_TRUE(Near(sun->color, kDayLight)) << "applied before the weather was set";
    EnvironmentController::SetPreset(EnvironmentPresetType::World1);
    EXPECT_TRUE(Near(sun->color, kDayLight * grey.lightColor));
    EXPECT_FLOAT_EQ(engine::Shader::GetGlobalFloat("_WeatherWindMultiplier"), 1.5f);
    EXPECT_TRUE(RenderSettings::Active().fog);
}

TEST_F(WeatherTest, TheSkyTextureRunsFromTheGradientsTopInRowZeroToItsBottom) {
    AddController();
    // Row r is sampled at 1 - r / 99. Row 0 is time 1, blue, row 99 is time 0, red, and row 33 is
    // time 2/3, two thirds of the way from red to blue.
    world1.dayPreset.skyGradient.SetKeys({{Color::red(), 0.0f}, {Color::blue(), 1.0f}}, {});
    EnvironmentController::SetPreset(EnvironmentPresetType::World1);
    const engine::Texture& sky = EnvironmentController::SkyModule()->Texture();
    EXPECT_EQ(sky.width(), 1);
    EXPECT_EQ(sky.height(), 100);
    EXPECT_EQ(sky.wrapMode(), engine::Texture::WrapMode::Clamp);
    const std::vector<Color>& pixels = sky.GetPixels();
    ASSERT_EQ(pixels.size(), 100u);
    EXPECT_TRUE(Near(pixels[0], Color::blue()));
    EXPECT_TRUE(Near(pixels[99], Color::red()));
    EXPECT_TRUE(Near(pixels[33], Color::Lerp(Color::red(), Color::blue(), 1.0f - 33.0f / 99.0f)));
    EXPECT_GE(sky.applyCount(), 1);
}

TEST_F(WeatherTest, DestroyingTheControllerClearsTheCloudsOfEveryCookieItTouched) {
    AddController();
    EnvironmentController::SetPreset(EnvironmentPresetType::World1);
    EXPECT_FLOAT_EQ(cloudsMaterial.GetFloat("_CloudsInfluence1"), 1.0f);
    engine::Object::DestroyImmediate(controller);
    // DestroyImmediate takes effect within the call, so no frame is stepped before the check.
    EXPECT_FLOAT_EQ(cloudsMaterial.GetFloat("_CloudsInfluence1"), 0.0f);
    EXPECT_FLOAT_EQ(cloudsMaterial.GetFloat("_CloudsInfluence2"), 0.0f);
}

}  // namespace
}  // namespace environment_test
