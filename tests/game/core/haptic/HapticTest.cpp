#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/platform/Vibrator.h"
#include "game/core/haptic/AndroidHapticWrapper.h"
#include "game/core/haptic/EditorHapticWrapper.h"
#include "game/core/haptic/Haptic.h"
#include "game/core/haptic/HapticInitModule.h"
#include "game/core/save/SaveController.h"
#include "game/core/save/SimpleBoolSave.h"
#include "tests/fixtures/EngineTest.h"

using namespace Veltrane;
using engine::Vibrator;
using Call = Vibrator::Call;
using Kind = Vibrator::CallKind;

namespace {

Call OneShot(std::int64_t ms, int amplitude) { return {Kind::OneShot, {ms}, {amplitude}, -1}; }

// A loaded save store, a fresh device and a forgotten service per test.
class HapticTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Forget();
        SaveController::Initialise(false);
    }
    void TearDown() override {
        SaveController::WaitForPendingWrites();
        Forget();
        EngineTest::TearDown();
    }
    static void Forget() {
        SaveController::Reset();
        Haptic::Reset();
        Vibrator::Reset();
    }
    // Initialised with vibration switched on and no device calls yet.
    static void SwitchedOn() {
        Haptic::Initialise();
        Haptic::SetIsActive(true);
        Vibrator::ClearCalls();
    }
};

TEST_F(HapticTest, AFreshInstallHasVibrationOff) {
    Haptic::Initialise();
    EXPECT_TRUE(Haptic::IsInitialised());
    EXPECT_FALSE(Haptic::IsActive());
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

    SaveController::Save(true);  // the next save of the store writes it
    SaveController::WaitForPendingWrites();
    Forget();
    SaveController::Initialise(false);
    Haptic::Initialise();
    EXPECT_TRUE(Haptic::IsActive());
}

TEST_F(HapticTest, PulsesReachTheDeviceAsOneShotsWithTheirAmplitude) {
    SwitchedOn();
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
    const std::vector<Call> expected{OneShot(50, 1), OneShot(80, 102), OneShot(120, 153)};
    EXPECT_EQ(Vibrator::Calls(), expected);
}

TEST_F(HapticTest, APulseThatIsNotAboveZeroDoesNothingEvenWhenOn) {
    SwitchedOn();
    Haptic::Play(0.0f, 1.0f);
    Haptic::Play(-0.1f, 1.0f);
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
    for (const auto& c : cases) EXPECT_EQ(AndroidHapticWrapper::Milliseconds(c.seconds), c.ms) << c.seconds;
}

TEST_F(HapticTest, BelowApiLevel26OnlyTheLegacyCallsAreUsed) {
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
    Haptic::Play("light");
    const std::vector<Call> expected{{Kind::Waveform, {300}, {255}, -1}};
    EXPECT_EQ(Vibrator::Calls(), expected);
}

TEST_F(HapticTest, PatternsBecomeTimingsAndAmplitudesWithSilentGaps) {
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
        const auto device = AndroidHapticWrapper::ToDevicePattern({"p", c.events});
        EXPECT_EQ(device.Pattern, c.timings) << c.name;
        EXPECT_EQ(device.Amplitudes, c.amplitudes) << c.name;
    }
}

TEST_F(HapticTest, RegisteredPatternsPlayByIdAndTheFirstRegistrationWins) {
    SwitchedOn();
    const HapticPattern pulse{"pulse", {{1.0f, 0.0f, 0.125f, 0.25f}, {0.4f, 0.0f, 0.5f, 0.125f}}};
    Haptic::RegisterPattern(pulse);
    Haptic::RegisterPattern({"pulse", {{1.0f, 0.0f, 0.0f, 1.0f}}});
    Haptic::Play(pulse);
    Haptic::Play("unknown");
    const std::vector<Call> expected{{Kind::Waveform, {125, 250, 125, 125}, {0, 255, 0, 102}, -1}};
    EXPECT_EQ(Vibrator::Calls(), expected);
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 0) << "an unknown ID plays nothing, quietly";

    Haptic::SetIsActive(false);
    Haptic::Play(pulse);
    EXPECT_EQ(Vibrator::Calls().size(), 1u);
}

TEST_F(HapticTest, AFailingDeviceIsLoggedByTryAndTheGameGoesOn) {
    SwitchedOn();
    Vibrator::FailWith("vibrator service died");
    Haptic::Play(Haptic::HAPTIC_HARD);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "[Haptic]: Failed to play haptic!"));
    Haptic::Play("light");
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "[Haptic]: Failed to play pattern with ID: light!"));
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 4) << "each failure: the operation's text, then the failure";
    const auto entries = log->Entries();
    ASSERT_GE(entries.size(), 2u);
    EXPECT_EQ(entries[entries.size() - 1].message, "vibrator service died");
    EXPECT_TRUE(Vibrator::Calls().empty());

    Vibrator::StopFailing();
    Haptic::Play(Haptic::HAPTIC_HARD);
    EXPECT_EQ(Vibrator::Calls().size(), 1u);
}

TEST_F(HapticTest, ADeviceThatFailsAtStartLeavesEveryLaterPulseLoggedNotCrashing) {
    Vibrator::FailWith("no activity");
    Haptic::Initialise();
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "[Haptic]: Failed to initialise haptic module!"));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "no activity"));
    Vibrator::StopFailing();
    Haptic::SetIsActive(true);
    Haptic::Play(Haptic::HAPTIC_LIGHT);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "[Haptic]: Failed to play haptic!"));
    EXPECT_TRUE(Vibrator::Calls().empty());
}

TEST_F(HapticTest, APlatformWithoutAVibratorIsUnsupported) {
    Vibrator::SetPresent(false);
    Haptic::Initialise();
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "[Haptic]: Unsupported platform"));
    EXPECT_FALSE(Haptic::IsInitialised());
    EXPECT_EQ(Haptic::Wrapper(), nullptr);
    Haptic::SetIsActive(true);
    Haptic::Play(Haptic::HAPTIC_HARD);
    Haptic::Play("light");
    Haptic::RegisterPattern(Haptic::PATTERN_LIGHT);
    EXPECT_TRUE(Vibrator::Calls().empty());
}

TEST_F(HapticTest, TheEditorBackEndOnlyReportsAndOnlyWhenVerbose) {
    EditorHapticWrapper editor;
    log->Clear();
    editor.Initialise();
    EXPECT_TRUE(log->Entries().empty());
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

}  // namespace
