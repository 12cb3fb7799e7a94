/*
 * Checks vibration from the static Haptic service, through its back ends, down to the calls that
 * the Vibrator records, and then the handler and test page built on top of it. The usual order is
 * to load the save store, initialise Haptic, switch it on and clear the recorded calls, because
 * the switch lives in the store and starts off. Tests then play a pulse or a pattern and compare
 * complete calls: kind, timings in milliseconds and amplitudes. Device settings such as the API
 * level or a missing vibrator are made before Haptic is initialised.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/Vibrator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "game/core/haptic/AndroidHapticWrapper.h"
#include "game/core/haptic/EditorHapticWrapper.h"
#include "game/core/haptic/Haptic.h"
#include "game/core/haptic/HapticHandler.h"
#include "game/core/haptic/HapticInitModule.h"
#include "game/core/haptic/HapticTestController.h"
#include "game/core/save/SaveController.h"
#include "game/core/save/SimpleBoolSave.h"
#include "tests/fixtures/EngineTest.h"

using namespace Veltrane;
using engine::Vibrator;
using Call = Vibrator::Call;
using Kind = Vibrator::CallKind;

namespace {

Call OneShot(std::int64_t ms, int amplitude) { return {Kind::OneShot, {ms}, {amplitude}, -1}; }

// A loaded save store, a fresh device and the service not yet initialised.
class HapticTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Has to come before Haptic::Initialise, which takes the on/off switch from the store's
        // record.
        SaveController::Initialise(false);
    }
    // Initialised with vibration switched on and no device calls yet.
    static void SwitchedOn() {
        // The switch can only be turned on after initialisation, as a fresh store leaves it off.
        // Clearing comes last so that tests count only their own calls.
        Haptic::Initialise();
        Haptic::SetIsActive(true);
        Vibrator::ClearCalls();
    }
};

TEST_F(HapticTest, AFreshInstallHasVibrationOff) {
    Haptic::Initialise();
    EXPECT_TRUE(Haptic::IsInitialised());
    EXPECT_FALSE(Haptic::IsActive());
    // Tries both routes, a preset and a pattern ID, since each must respect the switch.
    Haptic::Play(Haptic::HAPTIC_HARD);
    Haptic::Play("light");
    EXPECT_TRUE(Vibrator::Calls().empty());
}

TEST_F(HapticTest, TheSwitchIsKeptInItsRecordWithoutAskingForASave) {
    Haptic::Initialise();
    std::vector<bool> announced;
    Haptic::StateChanged.Add([&](bool value) { announced.push_back(value); });
    Haptic::SetIsActive(true);
    EXPECT_TRUE(Haptic::IsActive());
    EXPECT_TRUE(SaveController::GetSaveObject<SimpleBoolSave>("haptic")->Value());
    EXPECT_FALSE(SaveController::IsSaveRequired()) << "switching alone does not mark the save";
    EXPECT_EQ(announced, std::vector<bool>{true});

    // The switch did not mark the store as needing a save, so the write is forced here.
    SaveController::Save(true);  // the next save of the store writes it
    // Drops what is in memory, so the value read afterwards can only come from the saved store.
    // The store is loaded again before Haptic, as in SetUp.
    Reboot();
    SaveController::Initialise(false);
    Haptic::Initialise();
    EXPECT_TRUE(Haptic::IsActive());
}

TEST_F(HapticTest, PulsesReachTheDeviceAsOneShotsWithTheirAmplitude) {
    SwitchedOn();
    // The amplitude is 1 + 254 × intensity, with the intensity held between 0 and 1 and the
    // fraction cut off. So 0.5 gives 128, 1 gives 255, and 0 still gives 1, the weakest pulse, not
    // silence.
    const struct {
        float duration;
        float intensity;
        Call expected;
    } cases[] = {
        {Haptic::HAPTIC_LIGHT.Duration, Haptic::HAPTIC_LIGHT.Intensity, OneShot(50, 1)},
        {Haptic::HAPTIC_MEDIUM.Duration, Haptic::HAPTIC_MEDIUM.Intensity, OneShot(80, 102)},
        {Haptic::HAPTIC_HARD.Duration, Haptic::HAPTIC_HARD.Intensity, OneShot(120, 153)},
        {0.25f, 1.0f, OneShot(250, 255)},
        {0.25f, 3.0f, OneShot(250, 255)},  // above 1 is full strength
        {0.25f, -0.5f, OneShot(250, 1)},  // below 0 is the weakest pulse
        {0.25f, 0.5f, OneShot(250, 128)},
    };
    for (const auto& c : cases) {
        // Keeps the count per row, so that exactly one call is required for each pulse.
        Vibrator::ClearCalls();
        Haptic::Play(c.duration, c.intensity);
        ASSERT_EQ(Vibrator::Calls().size(), 1u) << c.duration << " s at " << c.intensity;
        EXPECT_EQ(Vibrator::Calls()[0], c.expected) << c.duration << " s at " << c.intensity;
    }
}

TEST_F(HapticTest, PresetsPlayTheirDurationAndIntensity) {
    SwitchedOn();
    Haptic::Play(Haptic::HAPTIC_LIGHT);
    Haptic::Play(Haptic::HAPTIC_MEDIUM);
    Haptic::Play(Haptic::HAPTIC_HARD);
    // The same calls as when duration and intensity are passed separately, in the order played.
    const std::vector<Call> expected{OneShot(50, 1), OneShot(80, 102), OneShot(120, 153)};
    EXPECT_EQ(Vibrator::Calls(), expected);
}

TEST_F(HapticTest, APulseThatIsNotAboveZeroDoesNothingEvenWhenOn) {
    SwitchedOn();
    Haptic::Play(0.0f, 1.0f);
    Haptic::Play(-0.1f, 1.0f);
    // NaN fails every comparison, so the check must ask whether the duration is above zero. Asking
    // whether it is zero or less would let NaN through.
    Haptic::Play(std::numeric_limits<float>::quiet_NaN(), 1.0f);
    EXPECT_TRUE(Vibrator::Calls().empty());
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 0);
}

TEST_F(HapticTest, MillisecondsAreComputedInSinglePrecision) {
    // 0.08 × 1000 is 79.99999... in double; the device layer gets 80.
    const struct {
        float seconds;
        std::int64_t ms;
    } cases[] = {{0.05f, 50}, {0.08f, 80}, {0.12f, 120}, {0.3f, 300}, {0.0004f, 0}, {1.5f, 1500}};
    // Fractions of a millisecond are cut, so 0.0004 s, which is 0.4 ms, becomes 0.
    for (const auto& c : cases) EXPECT_EQ(AndroidHapticWrapper::Milliseconds(c.seconds), c.ms) << c.seconds;
}

TEST_F(HapticTest, BelowApiLevel26OnlyTheLegacyCallsAreUsed) {
    // Android gained effects with an amplitude at API level 26. At 25 the calls carry timings
    // only, so the strength of a pulse is lost and the amplitude lists below are empty.
    Vibrator::SetSdkLevel(25);
    SwitchedOn();
    Haptic::Play(Haptic::HAPTIC_MEDIUM);
    Haptic::Play(Haptic::PATTERN_LIGHT);
    const std::vector<Call> expected{{Kind::Legacy, {80}, {}, -1}, {Kind::LegacyPattern, {300}, {}, -1}};
    EXPECT_EQ(Vibrator::Calls(), expected);
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 0);
}

TEST_F(HapticTest, TheLightPatternIsRegisteredAtStartAndPlaysAsAWaveform) {
    SwitchedOn();
    // The test registers nothing itself, so finding this ID shows that initialisation did.
    Haptic::Play("light");
    const std::vector<Call> expected{{Kind::Waveform, {300}, {255}, -1}};
    EXPECT_EQ(Vibrator::Calls(), expected);
}

TEST_F(HapticTest, PatternsBecomeTimingsAndAmplitudesWithSilentGaps) {
    // In each event the first number is the strength, the third the start and the fourth the
    // length, in seconds. In the first row the pulse starts at 0.125, giving 125 ms of silence and
    // 250 ms at 255. It ends at 0.375 and the next starts at 0.5, giving another 125 ms of silence
    // and 125 ms at 102. An event that starts before the previous one ends is played after it at
    // full length.
    const struct {
        const char* name;
        std::vector<HapticEvent> events;
        std::vector<std::int64_t> timings;
        std::vector<int> amplitudes;
    } cases[] = {
        {"gap before each",
         {{1.0f, 0.0f, 0.125f, 0.25f}, {0.4f, 0.0f, 0.5f, 0.125f}},
         {125, 250, 125, 125},
         {0, 255, 0, 102}},
        {"back to back", {{0.0f, 0.0f, 0.0f, 0.25f}, {1.0f, 0.0f, 0.25f, 0.5f}}, {250, 500}, {1, 255}},
        {"overlap adds no gap", {{1.0f, 0.0f, 0.0f, 0.5f}, {-1.0f, 0.0f, 0.25f, 0.25f}}, {500, 250}, {255, 1}},
        {"no events", {}, {}, {}},
    };
    for (const auto& c : cases) {
        // Calls the conversion directly, so neither the service nor a device is needed here.
        const auto device = AndroidHapticWrapper::ToDevicePattern({"p", c.events});
        EXPECT_EQ(device.Pattern, c.timings) << c.name;
        EXPECT_EQ(device.Amplitudes, c.amplitudes) << c.name;
    }
}

TEST_F(HapticTest, RegisteredPatternsPlayByIdAndTheFirstRegistrationWins) {
    SwitchedOn();
    const HapticPattern pulse{"pulse", {{1.0f, 0.0f, 0.125f, 0.25f}, {0.4f, 0.0f, 0.5f, 0.125f}}};
    Haptic::RegisterPattern(pulse);
    // Same ID but one full second without a gap, so the waveform below would differ if this had
    // replaced the first registration.
    Haptic::RegisterPattern({"pulse", {{1.0f, 0.0f, 0.0f, 1.0f}}});
    Haptic::Play(pulse);
    Haptic::Play("unknown");
    const std::vector<Call> expected{{Kind::Waveform, {125, 250, 125, 125}, {0, 255, 0, 102}, -1}};
    EXPECT_EQ(Vibrator::Calls(), expected);
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 0) << "an unknown ID plays nothing, quietly";

    Haptic::SetIsActive(false);
    Haptic::Play(pulse);
    // Still the single call from before: switching off silences registered patterns as well.
    EXPECT_EQ(Vibrator::Calls().size(), 1u);
}

TEST_F(HapticTest, AFailingDeviceIsLoggedByTryAndTheGameGoesOn) {
    SwitchedOn();
    // From here device calls fail. The service must catch that, log it and return to the caller as
    // usual.
    Vibrator::FailWith("vibrator service died");
    Haptic::Play(Haptic::HAPTIC_HARD);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "[Haptic]: Failed to play haptic!"));
    Haptic::Play("light");
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "[Haptic]: Failed to play pattern with ID: light!"));
    // Two failed plays with two lines each make four. The failure's own text comes second, so it
    // is the last entry.
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 4) << "each failure: the operation's text, then the failure";
    const auto entries = log->Entries();
    ASSERT_GE(entries.size(), 2u);
    EXPECT_EQ(entries[entries.size() - 1].message, "vibrator service died");
    EXPECT_TRUE(Vibrator::Calls().empty());

    Vibrator::StopFailing();
    // A device that recovers is used again without another initialisation, because the back end
    // had started properly before the failure.
    Haptic::Play(Haptic::HAPTIC_HARD);
    EXPECT_EQ(Vibrator::Calls().size(), 1u);
}

TEST_F(HapticTest, ADeviceThatFailsAtStartLeavesEveryLaterPulseLoggedNotCrashing) {
    Vibrator::FailWith("no activity");
    Haptic::Initialise();
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "[Haptic]: Failed to initialise haptic module!"));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "no activity"));
    // The device works again, but the back end never finished starting and is not started anew by
    // a later pulse. Each pulse is therefore logged as failed and none reaches the device.
    Vibrator::StopFailing();
    Haptic::SetIsActive(true);
    Haptic::Play(Haptic::HAPTIC_LIGHT);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "[Haptic]: Failed to play haptic!"));
    EXPECT_TRUE(Vibrator::Calls().empty());
}

TEST_F(HapticTest, APlatformWithoutAVibratorIsUnsupported) {
    // Must precede Initialise, which checks for a vibrator and creates no back end without one.
    Vibrator::SetPresent(false);
    Haptic::Initialise();
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "[Haptic]: Unsupported platform"));
    EXPECT_FALSE(Haptic::IsInitialised());
    EXPECT_EQ(Haptic::Wrapper(), nullptr);
    // There is no back end from here on, so each of these calls has to cope with a null wrapper.
    Haptic::SetIsActive(true);
    Haptic::Play(Haptic::HAPTIC_HARD);
    Haptic::Play("light");
    Haptic::RegisterPattern(Haptic::PATTERN_LIGHT);
    EXPECT_TRUE(Vibrator::Calls().empty());
}

TEST_F(HapticTest, TheEditorBackEndOnlyReportsAndOnlyWhenVerbose) {
    // Used directly and not through Haptic, so the switch plays no part and only the verbose flag
    // decides what is logged.
    EditorHapticWrapper editor;
    log->Clear();
    editor.Initialise();
    EXPECT_TRUE(log->Entries().empty());
    // The flag is static and is read at the time of each call, so an existing back end starts
    // reporting at once.
    Haptic::EnableVerboseLogging();
    editor.Initialise();
    editor.Play(0.05f, 0.5f);
    editor.Play("light");
    editor.RegisterPattern(Haptic::PATTERN_LIGHT);
    for (const char* line :
         {"[Haptic]: Module is initialised!", "[Haptic]: Play method invoked (Duration: 0.05; Intensity: 0.5)!",
          "[Haptic]: Play method invoked (PatternID: light)!", "[Haptic]: Pattern with ID: light is registered!"})
        EXPECT_TRUE(log->Contains(engine::LogLevel::Info, line)) << line;
    EXPECT_TRUE(Vibrator::Calls().empty());
}

TEST_F(HapticTest, TheStartUpModuleSwitchesVerboseLoggingOnThenInitialises) {
    HapticInitModule module("Haptic");
    EXPECT_EQ(module.ModuleName(), "Haptic");
    module.verboseLogging = true;
    module.CreateComponent(*engine::GameObject::Create("[Initialiser]"));
    EXPECT_TRUE(Haptic::VerboseLogging());
    EXPECT_TRUE(Haptic::IsInitialised());
}

// ---------------------------------------------------------------- the handler and the test page

// 1/64 s frames keep the game clock exact in 32-bit float.
constexpr float kFrame = 1.0f / 64.0f;

// The amplitude the device gets for a step of the handler's default range.
int StepAmplitude(int step) { return static_cast<int>(1.0f + 254.0f * (0.2f + 0.08f * static_cast<float>(step))); }

// Adds ways to offer pulses over time, since the handler decides by the game clock whether to play
// and how strongly.
class HapticHandlerTest : public HapticTest {
protected:
    // Offers a pulse once per frame and returns what reached the device.
    std::vector<Call> OfferEveryFrame(HapticHandler& handler, int frames) {
        Vibrator::ClearCalls();
        for (int i = 0; i < frames; ++i) {
            // The clock moves before each offer, so no two offers fall at the same time.
            Step(1, kFrame);
            handler.Play();
        }
        return Vibrator::Calls();
    }
    // Sets only the delay and the two switches. The intensity range and the reset time keep their
    // defaults, which StepAmplitude relies on.
    static HapticHandler Dynamic(float minDelay) {
        HapticHandler handler;
        handler.advancedSettings = true;
        handler.minDelay = minDelay;
        handler.dynamicIntensity = true;
        return handler;
    }
};

TEST_F(HapticHandlerTest, QuickRepeatsClimbInTenStepsToTheTopAndHoldThere) {
    SwitchedOn();
    HapticHandler handler = Dynamic(0.0f);
    const std::vector<Call> calls = OfferEveryFrame(handler, 13);
    ASSERT_EQ(calls.size(), 13u);
    for (std::size_t i = 0; i < calls.size(); ++i) {
        // The first pulse is step 0 and the eleventh is step 10, after which the step no longer
        // grows. The intensity climbs from 0.2 by 0.08 a step to 1.0, so the amplitudes run 51,
        // 72, 92 and so on up to 255.
        const int step = std::min(static_cast<int>(i), 10);
        EXPECT_EQ(calls[i].timings, std::vector<std::int64_t>{100}) << "pulse " << i;
        ASSERT_EQ(calls[i].amplitudes.size(), 1u);
        // One unit of slack, because the fraction is cut off and float rounding can put a value on
        // either side of a whole number.
        EXPECT_NEAR(calls[i].amplitudes[0], StepAmplitude(step), 1) << "pulse " << i;
    }
    EXPECT_EQ(calls.back().amplitudes[0], 255);
}

TEST_F(HapticHandlerTest, TheMinimumDelayDropsRepeatsAndAPauseStartsAtTheBottomAgain) {
    SwitchedOn();
    HapticHandler handler = Dynamic(0.2f);
    std::vector<Call> calls = OfferEveryFrame(handler, 64);  // one second
    // A delay of 0.2 s is 12.8 frames, so a pulse passes every 13th frame: 1, 14, 27, 40 and 53.
    // The next would be frame 66, past the 64 offered. Dropped offers do not raise the step, so
    // the fifth pulse is at step 4.
    ASSERT_EQ(calls.size(), 5u) << "a 0.2 s delay allows five pulses a second";
    EXPECT_NEAR(calls[4].amplitudes[0], StepAmplitude(4), 1);

    StepSeconds(1.25f, kFrame);  // longer than the reset time
    // Fourteen frames are just enough for two pulses, at frames 1 and 14. The first is back at
    // step 0, which shows the reset, and the second climbs again.
    calls = OfferEveryFrame(handler, 14);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_NEAR(calls[0].amplitudes[0], StepAmplitude(0), 1);
    EXPECT_NEAR(calls[1].amplitudes[0], StepAmplitude(1), 1);
}

TEST_F(HapticHandlerTest, WithoutAdvancedSettingsEveryPulsePlaysAtItsIntensityAndNothingWhileOff) {
    Haptic::Initialise();
    HapticHandler handler;
    handler.intensity = 0.4f;
    // The offers are 1/64 s apart, so if this delay were read only one of the three would pass.
    handler.minDelay = 1.0f;  // only read with advanced settings
    EXPECT_TRUE(OfferEveryFrame(handler, 3).empty()) << "vibration is off";
    // The same handler now plays all three, so offers made while vibration was off have left
    // nothing behind that holds it back. An intensity of 0.4 gives 1 + 101.6, cut to 102.
    Haptic::SetIsActive(true);
    EXPECT_EQ(OfferEveryFrame(handler, 3), std::vector<Call>(3, OneShot(100, 102)));
}

TEST_F(HapticHandlerTest, TheTestPageButtonsReachTheDevice) {
    engine::GameObject* pageObject = engine::GameObject::Create("Haptic Test Page");
    engine::RectTransform::Of(*pageObject);
    pageObject->AddComponent<engine::Canvas>();
    pageObject->AddComponent<engine::GraphicRaycaster>();
    auto* page = pageObject->AddComponent<HapticTestController>();
    auto button = [&](const char* name) {
        engine::GameObject* object = engine::GameObject::Create(name, pageObject->transform());
        engine::RectTransform::Of(*object);
        return object->AddComponent<engine::Button>();
    };
    // The buttons are assigned before Initialise so that the page has them when it is set up.
    page->lightButton = button("Light");
    page->mediumButton = button("Medium");
    page->hardButton = button("Hard");
    page->patternButton = button("Pattern");
    page->longPulseButton = button("Long pulse");
    page->handlerButton = button("Handler");
    page->hapticHandler.intensity = 0.6f;
    page->Initialise();

    // One row per button with the complete call it must cause. The handler's intensity of 0.6
    // gives 1 + 152.4, cut to 153.
    const struct {
        engine::Button* button;
        Call expected;
    } rows[] = {
        {page->lightButton.get(), OneShot(50, 1)},
        {page->mediumButton.get(), OneShot(80, 102)},
        {page->hardButton.get(), OneShot(120, 153)},
        {page->patternButton.get(), {Kind::Waveform, {300}, {255}, -1}},
        {page->longPulseButton.get(), OneShot(1000, 255)},
        {page->handlerButton.get(), OneShot(100, 153)},
    };
    Haptic::Initialise();
    // A click still counts as handled while vibration is off. Only the pulse is held back, so the
    // page needs no knowledge of the switch.
    for (const auto& row : rows) EXPECT_TRUE(row.button->Click());
    EXPECT_TRUE(Vibrator::Calls().empty()) << "vibration is off";

    Haptic::SetIsActive(true);
    for (const auto& row : rows) {
        // Cleared before each click so that the single call found belongs to this button.
        Vibrator::ClearCalls();
        ASSERT_TRUE(row.button->Click());
        ASSERT_EQ(Vibrator::Calls().size(), 1u) << row.button->gameObject()->name();
        EXPECT_EQ(Vibrator::Calls()[0], row.expected) << row.button->gameObject()->name();
    }
}

}  // namespace
