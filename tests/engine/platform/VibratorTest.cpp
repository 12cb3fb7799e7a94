#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/ResetRegistry.h"
#include "engine/platform/Vibrator.h"

using engine::Vibrator;
using engine::VibratorError;

namespace {

class VibratorTest : public ::testing::Test {
protected:
    void SetUp() override { engine::ResetRegistry::ResetAll(); }
    void TearDown() override { engine::ResetRegistry::ResetAll(); }
};

TEST_F(VibratorTest, AcceptedCallsAreRecordedInOrder) {
    Vibrator::VibrateOneShot(50, 1);
    Vibrator::VibrateWaveform({0, 100}, {0, 255}, -1);
    Vibrator::Vibrate(80);
    Vibrator::Vibrate({10, 20}, 0);
    // The forms share one record of kind, timings, amplitudes and repeat index. A single pulse
    // becomes one-element lists with repeat -1, meaning no repeat, and legacy calls leave the
    // amplitudes empty.
    const std::vector<Vibrator::Call> expected{{Vibrator::CallKind::OneShot, {50}, {1}, -1},
                                               {Vibrator::CallKind::Waveform, {0, 100}, {0, 255}, -1},
                                               {Vibrator::CallKind::Legacy, {80}, {}, -1},
                                               {Vibrator::CallKind::LegacyPattern, {10, 20}, {}, 0}};
    EXPECT_EQ(Vibrator::Calls(), expected);
    Vibrator::ClearCalls();
    EXPECT_TRUE(Vibrator::Calls().empty());
}

TEST_F(VibratorTest, CallsTheDeviceWouldRefuseFailAndAreNotRecorded) {
    // Each entry breaks one rule, and its name identifies it in a failure message. A one-shot
    // amplitude must be 1 to 255, although a waveform may use 0 for a pause. A repeat index must
    // point into the timings, so 1 is out of range for a single entry.
    const struct {
        const char* name;
        std::function<void()> call;
    } refused[] = {
        {"zero-length pulse", [] { Vibrator::VibrateOneShot(0, 100); }},
        {"amplitude 0", [] { Vibrator::VibrateOneShot(10, 0); }},
        {"amplitude 256", [] { Vibrator::VibrateOneShot(10, 256); }},
        {"lengths differ",
         [] {
             Vibrator::VibrateWaveform({10, 20}, {255}, -1);
         }},
        {"negative timing", [] { Vibrator::VibrateWaveform({-1}, {255}, -1); }},
        {"all timings zero",
         [] {
             // The two lists match in length, so the zero total duration is the sole reason for
             // refusal.
             Vibrator::VibrateWaveform({0, 0}, {0, 255}, -1);
         }},
        {"empty waveform", [] { Vibrator::VibrateWaveform({}, {}, -1); }},
        {"repeat out of range", [] { Vibrator::VibrateWaveform({10}, {255}, 1); }},
        {"empty legacy pattern", [] { Vibrator::Vibrate(std::vector<std::int64_t>{}, -1); }},
    };
    for (const auto& r : refused) EXPECT_THROW(r.call(), VibratorError) << r.name;
    EXPECT_TRUE(Vibrator::Calls().empty());
}

TEST_F(VibratorTest, EffectsNeedApiLevel26AndLegacyCallsWorkBelowIt) {
    EXPECT_EQ(Vibrator::SdkLevel(), Vibrator::kDefaultSdkLevel);
    // 25 and 26 are the two sides of the limit, so an off-by-one in the level check would show.
    Vibrator::SetSdkLevel(25);
    EXPECT_THROW(Vibrator::VibrateOneShot(50, 1), VibratorError);
    EXPECT_THROW(Vibrator::VibrateWaveform({50}, {255}, -1), VibratorError);
    Vibrator::Vibrate(50);
    Vibrator::SetSdkLevel(26);
    Vibrator::VibrateOneShot(50, 1);
    // The legacy call at level 25 and the one-shot at 26 count; the two refused effects do not.
    EXPECT_EQ(Vibrator::Calls().size(), 2u);
}

TEST_F(VibratorTest, AFailingDeviceRefusesEveryCallUntilToldToStop) {
    Vibrator::FailWith("service gone");
    // A forced failure hits queries as well as vibration requests.
    EXPECT_THROW(Vibrator::SdkLevel(), VibratorError);
    EXPECT_THROW(Vibrator::Vibrate(10), VibratorError);
    // Caught by hand because the message is checked too; ADD_FAILURE is reached if nothing was
    // thrown.
    try {
        Vibrator::VibrateOneShot(10, 10);
        ADD_FAILURE() << "expected a failure";
    } catch (const VibratorError& e) {
        EXPECT_STREQ(e.what(), "service gone");
    }
    Vibrator::StopFailing();
    Vibrator::Vibrate(10);
    EXPECT_EQ(Vibrator::Calls().size(), 1u);

    // Failure, presence and level are all changed, and one call is still recorded, so the checks
    // below show that Reset restores each. With the failure still active, SdkLevel() would throw.
    Vibrator::FailWith("again");
    Vibrator::SetPresent(false);
    Vibrator::SetSdkLevel(21);
    Vibrator::Reset();
    EXPECT_TRUE(Vibrator::IsPresent());
    EXPECT_EQ(Vibrator::SdkLevel(), Vibrator::kDefaultSdkLevel);
    EXPECT_TRUE(Vibrator::Calls().empty());
}

}  // namespace
