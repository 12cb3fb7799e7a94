/*
 * Runs EnvironmentController through its cycle on simulated time and checks what the rest of the
 * game sees of it. AddNightLayer builds the observers: night flag, creature, skies, day counter
 * and analytics. AddController then starts the controller, and SetPreset picks a place and with it
 * the parts to cycle through. Tests note the clock, run to moments just before and just after an
 * expected switch, and compare light, events and flags. With day and night on, a part waits 75 s
 * and then blends for 5 s, so switches fall 80 s apart.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Time.h"
#include "engine/platform/Preferences.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"
#include "game/controller/GameController.h"
#include "game/environment/DaySystem.h"
#include "game/environment/SkyboxController.h"
#include "game/fire/Fireplace.h"
#include "tests/game/environment/EnvironmentFixture.h"

namespace environment_test {
namespace {

using engine::LogLevel;

// The whole night layer: the game controller's night flag, the camp fire's
// creature, both scenes' skies, the day counter and analytics.
class DayNightCycleTest : public EnvironmentTest {
protected:
    void AddNightLayer() {
        worldScene = engine->CreateScene("World");
        game = engine::GameObject::Create("Scripts Holder")->AddComponent<Veltrane::GameController>();
        analytics = AddAnalytics();

        auto* fire = engine::GameObject::Create("Fire")->AddComponent<Fireplace>();
        creature = engine::GameObject::Create("Night Creature");
        // The creature starts hidden, which is what DayShown expects before a first night.
        creature->SetActive(false);
        fire->NightCreature = creature;

        skybox = engine::GameObject::Create("Skybox")->AddComponent<SkyboxController>();
        // These names have to match the scenes created by the fixture and above, since the skybox
        // controller finds its scenes by name.
        skybox->sceneAName = "Game";
        skybox->sceneBName = "World";
        skybox->skyboxA = &daySky;
        skybox->skyboxB = &nightSky;

        engine::GameObject::Create("Days")->AddComponent<DaySystem>();
        // One frame lets the new components start before a test begins. The log is cleared
        // afterwards, so later log checks see only what the test itself caused.
        engine->Step(kFrame);
        log->Clear();
    }

    // Counts exact matches among all events sent so far. The number never goes down, so tests
    // compare it with a known total or with an earlier count.
    int Events(const std::string& name) const {
        int count = 0;
        for (const std::string& sent : analytics->SentEvents()) count += sent == name ? 1 : 0;
        return count;
    }

    // True only when flag, creature and both skies agree. In a half-switched state both this and
    // DayShown are false, so a test expecting either one catches it.
    bool NightShown() const {
        return game->isNight && creature->activeSelf() &&
            engine::RenderSettings::Of(*gameScene).skybox() == &nightSky &&
            engine::RenderSettings::Of(*worldScene).skybox() == &nightSky;
    }
    bool DayShown() const {
        return !game->isNight && !creature->activeSelf() &&
            engine::RenderSettings::Of(*gameScene).skybox() == &daySky &&
            engine::RenderSettings::Of(*worldScene).skybox() == &daySky;
    }

    engine::Scene* worldScene = nullptr;
    Veltrane::GameController* game = nullptr;
    FirebaseManager* analytics = nullptr;
    engine::GameObject* creature = nullptr;
    SkyboxController* skybox = nullptr;
    engine::Material daySky{"Day Sky"};
    engine::Material nightSky{"Night Sky"};
};

TEST_F(DayNightCycleTest, NightFallsAtEightySecondsAndDayBreaksAtOneHundredSixty) {
    AddNightLayer();
    AddController();
    // Taken before the preset is set, so all later moments are offsets from the start of the
    // cycle.
    const double start = Now();
    EnvironmentController::SetPreset(EnvironmentPresetType::World1);
    EXPECT_TRUE(Near(sun->color, kDayLight));

    // 77.5 s is the 75 s wait plus half of the 5 s blend, so the light should be the even mix of
    // day and night.
    RunUntil(start + 77.5);
    EXPECT_TRUE(EnvironmentController::TransitionInProgress());
    EXPECT_TRUE(Near(sun->color, Color::Lerp(kDayLight, kNightLight, 0.5f), 0.01f)) << "half way through the blend";
    // The light already moves during the blend, but the night flag waits for its end.
    EXPECT_FALSE(game->isNight);

    // The checks at 79.9 and 80.1 s bracket the switch by five frames of 0.02 s on either side.
    RunUntil(start + 79.9);
    EXPECT_EQ(Events("night_time"), 0);
    RunUntil(start + 80.1);
    EXPECT_EQ(Events("night_time"), 1);
    EXPECT_TRUE(NightShown());
    EXPECT_FALSE(EnvironmentController::TransitionInProgress());
    EXPECT_TRUE(Near(sun->color, kNightLight));
    // 0.2 is the value the fixture gives the night part; it must reach both the global shader
    // setting and the cloud material.
    EXPECT_FLOAT_EQ(engine::Shader::GetGlobalFloat("_ShadowsIntensity"), 0.2f);
    EXPECT_FLOAT_EQ(cloudsMaterial.GetFloat("_CloudsInfluence2"), 0.2f);

    RunUntil(start + 159.9);
    EXPECT_EQ(Events("day_time"), 0);
    // The day number changes at daybreak, not at nightfall, so it is still 0 at the end of the
    // first night.
    EXPECT_EQ(DaySystem::Instance->currentDay, 0);
    RunUntil(start + 160.1);
    EXPECT_EQ(Events("day_time"), 1);
    EXPECT_TRUE(DayShown());
    EXPECT_EQ(DaySystem::Instance->currentDay, 1);
    EXPECT_TRUE(log->Contains("New Day: 1"));
    EXPECT_TRUE(Near(sun->color, kDayLight));

    RunUntil(start + 240.1);
    EXPECT_EQ(Events("night_time"), 2) << "one cycle takes 160 s";
}

TEST_F(DayNightCycleTest, NothingMovesWhileTheTimeScaleIsZero) {
    AddNightLayer();
    AddController();
    EnvironmentController::SetPreset(EnvironmentPresetType::World1);
    engine::Time::setTimeScale(0.0f);
    // Stepped by frame time, because RunUntil waits for the scaled clock, which stands still at
    // scale zero, and would never return.
    engine->StepSeconds(300.0f, kFrame);
    EXPECT_EQ(Events("night_time"), 0);
    EXPECT_FALSE(EnvironmentController::TransitionInProgress());
    EXPECT_TRUE(Near(sun->color, kDayLight));

    engine::Time::setTimeScale(1.0f);
    // No part of the wait was used up while time stood still, so a whole 80 s still lies ahead.
    const double resumed = Now();
    RunUntil(resumed + 79.9);
    EXPECT_EQ(Events("night_time"), 0);
    RunUntil(resumed + 80.1);
    EXPECT_EQ(Events("night_time"), 1);
}

TEST_F(DayNightCycleTest, TheSwitchHoldsTheCycleAfterAPartAndFreezesABlend) {
    AddNightLayer();
    AddController();
    const double start = Now();
    EnvironmentController::SetPreset(EnvironmentPresetType::World1);

    // Switched off during the wait: the wait runs out, then the cycle holds.
    RunUntil(start + 10.0);
    EnvironmentController::SetDayNightEnabled(false);
    // The wait ended at 75 s, so by now a running cycle would have blended and sent its night
    // event.
    RunUntil(start + 100.0);
    EXPECT_FALSE(EnvironmentController::TransitionInProgress());
    EXPECT_EQ(Events("night_time"), 0);
    // The held cycle goes straight into the blend when released, with no new wait; 2.5 s later it
    // is half way.
    EnvironmentController::SetDayNightEnabled(true);

    // Switched off mid-blend: the mix stays where it was.
    RunUntil(start + 102.5);
    EXPECT_TRUE(EnvironmentController::TransitionInProgress());
    EnvironmentController::SetDayNightEnabled(false);
    // One frame passes with the switch off before the colour is taken, so the comparison below
    // starts from the frozen state.
    engine->Step(kFrame);
    const Color frozen = sun->color;
    RunUntil(start + 150.0);
    EXPECT_TRUE(EnvironmentController::TransitionInProgress());
    EXPECT_EQ(sun->color, frozen);
    EXPECT_EQ(Events("night_time"), 0);

    const double released = Now();
    EnvironmentController::SetDayNightEnabled(true);
    // About 2.5 s of the blend were left when it froze. Releasing it finishes that remainder; a
    // restarted blend would need 5 s and miss this check.
    RunUntil(released + 2.6);
    EXPECT_EQ(Events("night_time"), 1) << "the rest of the blend";
    EXPECT_TRUE(NightShown());
}

// Whatever stops the cycle mid-blend ends the blend with it: its target part
// never lands over what was applied since, and the blend mark is cleared.
TEST_F(DayNightCycleTest, StoppingTheCycleMidBlendEndsTheBlend) {
    struct Case {
        const char* name;
        std::function<void()> stop;
        Color lightAfter;
        bool cycleGoesOn;
    };
    // `lightAfter` counts only in rows where the cycle goes on. After a world unload nothing is
    // applied any more, so that row is compared with the colour caught mid-blend.
    const Case cases[] = {
        {"a place change", [] { EnvironmentController::SetPreset(EnvironmentPresetType::World1); }, kDayLight, true},
        {"a death", [] { EnvironmentController::ForceStartDayCycle(); }, kDayLight, true},
        {"a world unload", [] { EnvironmentController::OnWorldUnloaded(); }, Color{}, false},
    };
    AddNightLayer();
    AddController();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row starts the place afresh, so it begins at day whatever the row before it
        // stopped.
        EnvironmentController::SetPreset(EnvironmentPresetType::World1);
        const double start = Now();
        RunUntil(start + 77.5);
        ASSERT_TRUE(EnvironmentController::TransitionInProgress());
        const Color midBlend = sun->color;
        // A baseline for this row, so the check below does not depend on the rows before it.
        const int nights = Events("night_time");

        c.stop();
        EXPECT_FALSE(EnvironmentController::TransitionInProgress());
        // This is 12.5 s after the stop: late enough that the old blend would have landed at 80 s,
        // early enough that a restarted cycle is still in its 75 s wait.
        RunUntil(start + 90.0);
        EXPECT_FALSE(EnvironmentController::TransitionInProgress());
        EXPECT_EQ(Events("night_time"), nights) << "the stopped blend never ends in night";
        EXPECT_TRUE(Near(sun->color, c.cycleGoesOn ? c.lightAfter : midBlend));
        EXPECT_FALSE(game->isNight);
        EXPECT_EQ(EnvironmentController::IsDayNightRoutineRunning(), c.cycleGoesOn);
    }
}

TEST_F(DayNightCycleTest, ADeathRestartsTheCycleAtDaybreakByNightAndByDay) {
    AddNightLayer();
    AddController();
    const double start = Now();
    EnvironmentController::SetPreset(EnvironmentPresetType::World1);
    // 100 s lies 20 s into the first night.
    RunUntil(start + 100.0);
    ASSERT_TRUE(NightShown());

    EnvironmentController::ForceStartDayCycle();
    EXPECT_TRUE(DayShown());
    EXPECT_TRUE(Near(sun->color, kDayLight));
    // The forced daybreak counts as a new day and sends its event, just as one reached by the
    // cycle does.
    EXPECT_EQ(DaySystem::Instance->currentDay, 1);
    EXPECT_EQ(Events("day_time"), 1);

    const double death = Now();
    RunUntil(death + 79.9);
    EXPECT_FALSE(game->isNight) << "a full day follows";
    RunUntil(death + 80.1);
    EXPECT_TRUE(NightShown());

    // Night came 80 s after the death and day at 160 s, which raised the count from 1 to 2. The
    // second death, 10 s into that day, makes it 3.
    RunUntil(death + 170.0);
    ASSERT_TRUE(DayShown());
    EnvironmentController::ForceStartDayCycle();
    EXPECT_EQ(DaySystem::Instance->currentDay, 3) << "a death by day counts a day too";
}

TEST_F(DayNightCycleTest, APlaceWithOnePartHasNoCycleAndADeathThereStartsNone) {
    AddNightLayer();
    AddController();
    EnvironmentController::SetPreset(EnvironmentPresetType::Cave);
    // The fixture gives the cave's day part the evening colour, so this light cannot be mistaken
    // for World1's day.
    EXPECT_TRUE(Near(sun->color, kEveningLight)) << "the cave's only part";
    EXPECT_FALSE(EnvironmentController::IsDayNightRoutineRunning());
    EnvironmentController::ForceStartDayCycle();
    EXPECT_FALSE(EnvironmentController::IsDayNightRoutineRunning());
    // Longer than a full 160 s cycle, so a routine started by mistake would have sent a night
    // event by now.
    StepSeconds(200.0f);
    EXPECT_EQ(Events("night_time"), 0);
    EXPECT_EQ(DaySystem::Instance->currentDay, 1) << "only the death counted";
}

TEST_F(DayNightCycleTest, FourPartsRunDayEveningNightMorningAndTheSecondBeginsNight) {
    AddNightLayer();
    // With `isDayNight` off the cycle still runs, but the parts keep their own durations in place
    // of the 75 s wait.
    AddController(false);
    const double start = Now();
    EnvironmentController::SetPreset(EnvironmentPresetType::World2);
    const auto& parts = EnvironmentController::PartsOfDayPresets();
    // The list follows the order of the day, whatever order the flags were combined in.
    ASSERT_EQ(parts.size(), 4u);
    EXPECT_EQ(parts[0].lightColor, kDayLight);
    EXPECT_EQ(parts[1].lightColor, kEveningLight);
    EXPECT_EQ(parts[2].lightColor, kNightLight);
    EXPECT_EQ(parts[3].lightColor, kMorningLight);

    // Each part lasts its own 10 s, each blend 5 s.
    RunUntil(start + 15.1);
    EXPECT_TRUE(NightShown()) << "the evening, second in the list, begins night";
    // The second switch comes at 15 + 10 + 5 = 30 s. The third part brings night light and yet
    // begins day, because the switch goes by position in the list and not by colour.
    RunUntil(start + 30.1);
    EXPECT_TRUE(DayShown());
    EXPECT_TRUE(Near(sun->color, kNightLight));
    EXPECT_EQ(DaySystem::Instance->currentDay, 1);
}

TEST_F(DayNightCycleTest, APlaceWithoutAPresetIsLoggedAndChangesNothingElse) {
    AddNightLayer();
    AddController();
    const double start = Now();
    EnvironmentController::SetPreset(EnvironmentPresetType::World1);
    RunUntil(start + 77.5);
    // Captured half way through a blend, so the checks below show that the failed change ends the
    // blend without applying either end of it.
    const Color midBlend = sun->color;

    EnvironmentController::SetPreset(EnvironmentPresetType::Tent);
    EXPECT_TRUE(log->Contains(LogLevel::Error, "no environment preset for Tent"));
    EXPECT_TRUE(EnvironmentController::PartsOfDayPresets().empty());
    EXPECT_FALSE(EnvironmentController::IsDayNightRoutineRunning());
    EXPECT_FALSE(EnvironmentController::TransitionInProgress());
    EXPECT_EQ(sun->color, midBlend);
    StepSeconds(100.0f);
    EXPECT_EQ(Events("night_time"), 0);

    // With an empty parts list a death does not count a day, unlike in the cave, where one part
    // remains to restart at.
    EnvironmentController::ForceStartDayCycle();
    EXPECT_EQ(DaySystem::Instance->currentDay, 0) << "no part to restart at";
}

TEST_F(DayNightCycleTest, NightAndDayBeginWithoutAnyOfTheServices) {
    // The night layer is not added and the camera is removed at once, so both switches have to
    // work with no night flag, creature, sky, counter or analytics to reach.
    engine::Object::DestroyImmediate(camera->gameObject());
    AddController();
    const double start = Now();
    EnvironmentController::SetPreset(EnvironmentPresetType::World1);
    RunUntil(start + 160.1);
    EXPECT_TRUE(Near(sun->color, kDayLight));
    for (const engine::LogEntry& entry : log->Entries()) {
        // Other log levels are ignored; an error is accepted only if it is about the absent page.
        if (entry.level != LogLevel::Error) continue;
        EXPECT_NE(entry.message.find("No page of type"), std::string::npos)
            << "only the missing in-game page is reported: " << entry.message;
    }
    EnvironmentController::ForceStartDayCycle();
    EXPECT_TRUE(EnvironmentController::IsDayNightRoutineRunning());
}

TEST_F(DayNightCycleTest, DebugCommandsHoldTheCycleAndShowOnePart) {
    AddNightLayer();
    AddController();
    EnvironmentController::SetPreset(EnvironmentPresetType::World1);
    // A command for a part the place does not have is ignored, so it must not hold the cycle
    // either.
    EnvironmentController::StartEveningPreset();
    EXPECT_TRUE(EnvironmentController::DayNightEnabled()) << "World1 has no evening";

    EnvironmentController::StartNightPreset();
    EXPECT_FALSE(EnvironmentController::DayNightEnabled());
    EXPECT_TRUE(EnvironmentController::IsDebug());
    EXPECT_TRUE(creature->activeSelf());
    EXPECT_TRUE(Near(sun->color, kNightLight));
    // Spoils the light on purpose; one frame in debug mode has to put the night colour back.
    sun->color = Color::red();
    engine->Step(kFrame);
    EXPECT_TRUE(Near(sun->color, kNightLight)) << "debug mode applies the part every frame";
    StepSeconds(200.0f);
    EXPECT_EQ(Events("night_time"), 0) << "the cycle is held";

    EnvironmentController::StartDayPreset();
    EXPECT_FALSE(creature->activeSelf());
    // The debug commands show and hide the creature directly, so creature and flag may disagree
    // while the cycle is held.
    EXPECT_FALSE(game->isNight) << "only the cycle writes the night flag";

    // An authoring preview of another place switches to it first.
    world2.ApplEveningPreset();
    EXPECT_EQ(EnvironmentController::CurrentPreset(), &world2);
    EXPECT_FALSE(EnvironmentController::WeatherEnabled());
    EXPECT_TRUE(Near(sun->color, kEveningLight));
}

TEST_F(DayNightCycleTest, WithoutADatabaseTheControllerRemovesItself) {
    // Built by hand, since AddController would supply the database whose absence is tested.
    controller = engine::GameObject::Create("Environment")->AddComponent<EnvironmentController>();
    controller->Initialise();
    // The removal shows after a frame. From here on `controller` must not be used, and the static
    // calls below have to cope without an instance.
    engine->Step(kFrame);
    EXPECT_FALSE(EnvironmentController::instance);
    EnvironmentController::SetPreset(EnvironmentPresetType::World1);
    EnvironmentController::ForceStartDayCycle();
    // White is the light's untouched colour, as the fixture never sets one.
    EXPECT_EQ(sun->color, Color::white());
}

}  // namespace
}  // namespace environment_test
