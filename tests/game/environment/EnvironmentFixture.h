/*
 * Sets up a small game scene for the environment tests, with presets whose values are easy to
 * recognise in the results. SetUp creates the scene, the tween service, three places, a camera and
 * a sun. It does not create the controller, so a test can add services first and then call
 * AddController, which wires in the database and initialises it. RunUntil and Now work on the
 * scaled clock, and Near compares the resulting light with a preset.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/CustomRenderTexture.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "game/analytics/FirebaseManager.h"
#include "game/core/tween/Tween.h"
#include "game/environment/EnvironmentController.h"
#include "tests/fixtures/EngineTest.h"

namespace environment_test {

using engine::Color;
using Veltrane::EnvironmentController;
using Veltrane::EnvironmentPreset;
using Veltrane::EnvironmentPresetType;
using Veltrane::PartOfDay;
using Veltrane::PartOfDayPreset;

// Both ends carry the same colour, so sampling the gradient anywhere between them gives that
// colour.
inline engine::Gradient Plain(Color colour) {
    engine::Gradient gradient;
    gradient.SetKeys({{colour, 0.0f}, {colour, 1.0f}}, {});
    return gradient;
}

// One number goes into all five intensity settings, so a test can tell which part was applied from
// any one of them, for example 0.2 for night.
inline PartOfDayPreset Part(Color light, float value) {
    PartOfDayPreset part;
    part.lightColor = light;
    part.shadowsIntensity = value;
    part.rimIntensity = value;
    part.windMultiplier = value;
    part.cloudsInfluence1 = value;
    part.cloudsInfluence2 = value;
    part.skyGradient = Plain(light);
    // Used when a place runs on its own durations; four such parts with 5 s blends make a 60 s
    // cycle.
    part.partOfDayDuration = 10.0f;
    return part;
}

// Any two of these differ by at least 0.3 in some channel, far more than the tolerances used with
// Near, so a match identifies the part.
inline const Color kDayLight{1.0f, 1.0f, 0.8f, 1.0f};
inline const Color kNightLight{0.0f, 0.0f, 0.4f, 1.0f};
inline const Color kEveningLight{1.0f, 0.5f, 0.0f, 1.0f};
inline const Color kMorningLight{0.5f, 1.0f, 0.5f, 1.0f};

// A game scene with what the cycle works on: the environment controller with
// a presets database (World1 day and night, World2 all four parts, Cave a
// single part, no Tent), the sun with a cloud cookie and a main camera. Each
// test adds the services it wants; every process-wide service is reset
// before and after.
class EnvironmentTest : public testing_support::EngineTest {
protected:
    static constexpr float kFrame = 0.02f;

    void SetUp() override {
        EngineTest::SetUp();
        gameScene = engine->CreateScene("Game");
        engine->SetActiveScene(gameScene);
        engine::GameObject::Create("[Tween]")->AddComponent<Veltrane::Tween>()->Initialise(300, 30, 30, false);

        world1.type = EnvironmentPresetType::World1;
        // The flags decide which presets take part; World1 leaves evening and morning unset, so it
        // alternates between two.
        world1.enabledPartsOfDay = PartOfDay::Day | PartOfDay::Night;
        world1.dayPreset = Part(kDayLight, 1.0f);
        world1.nightPreset = Part(kNightLight, 0.2f);
        world2.type = EnvironmentPresetType::World2;
        world2.enabledPartsOfDay = PartOfDay::Day | PartOfDay::Night | PartOfDay::Evening | PartOfDay::Morning;
        world2.dayPreset = Part(kDayLight, 1.0f);
        world2.eveningPreset = Part(kEveningLight, 0.6f);
        world2.nightPreset = Part(kNightLight, 0.2f);
        world2.morningPreset = Part(kMorningLight, 0.8f);
        cave.type = EnvironmentPresetType::Cave;
        cave.enabledPartsOfDay = PartOfDay::Day;
        // The cave's only part sits in the day slot but has evening light, which sets it apart
        // from the day of the other places.
        cave.dayPreset = Part(kEveningLight, 0.5f);
        database.presets = {&world1, &world2, &cave};

        engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject->setTag("MainCamera");
        camera = cameraObject->AddComponent<engine::Camera>();

        // The cookie is what ties the cloud material to the sun, so cloud settings can be checked
        // on `cloudsMaterial` after a part is applied.
        cookie.setMaterial(&cloudsMaterial);
        sun = engine::GameObject::Create("Sun")->AddComponent<engine::Light>();
        sun->setCookie(&cookie);
    }

    void TearDown() override {
        // The engine's objects point at presets, materials and the cookie held by this fixture.
        // Members of a derived class are destroyed before those of its base, so without this the
        // engine would outlive what its objects point to.
        engine.reset();
        EngineTest::TearDown();
    }

    // The controller as the game controller brings it up.
    EnvironmentController* AddController(bool dayNight = true) {
        controller = engine::GameObject::Create("Environment")->AddComponent<EnvironmentController>();
        // Database and mode must be in place before Initialise; a controller initialised without a
        // database removes itself.
        controller->database = &database;
        controller->isDayNight = dayNight;
        controller->Initialise();
        return controller;
    }

    FirebaseManager* AddAnalytics() { return engine::GameObject::Create("Analytics")->AddComponent<FirebaseManager>(); }

    // Steps until the scaled clock reaches `time` (seconds since the start).
    void RunUntil(double time) {
        while (engine->clocks().time + 1e-6 < time) engine->Step(kFrame);
    }
    // Scaled time, so it stops when the time scale is zero.
    double Now() const { return engine->clocks().time; }

    // All four channels must lie within the tolerance, alpha included. The default suits finished
    // parts; a colour caught mid-blend needs a wider one, since a frame rarely falls exactly on
    // the wanted moment.
    static bool Near(Color a, Color b, float tolerance = 1e-4f) {
        return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
            std::abs(a.b - b.b) <= tolerance && std::abs(a.a - b.a) <= tolerance;
    }

    engine::Scene* gameScene = nullptr;
    EnvironmentPreset world1{"World1"};
    EnvironmentPreset world2{"World2"};
    EnvironmentPreset cave{"Cave"};
    Veltrane::EnvironmentPresetsDatabase database{"Presets"};
    engine::Material cloudsMaterial{"Clouds"};
    engine::CustomRenderTexture cookie{"Cookie", 8, 8};
    engine::Camera* camera = nullptr;
    engine::Light* sun = nullptr;
    EnvironmentController* controller = nullptr;
};

}  // namespace environment_test
