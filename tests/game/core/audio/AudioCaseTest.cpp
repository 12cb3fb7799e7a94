/*
 * Drives one AudioCase over a hand-made audio source, frame by frame, to see when it reports the
 * end of its clip, how loud it plays and what happens when either of the two goes first. The end
 * is noticed while the engine steps, so each test starts the clip, steps and then counts
 * callbacks. Volumes are the channel's volume times the case's own.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/core/audio/AudioCase.h"
#include "tests/game/core/audio/AudioFixture.h"

using namespace Veltrane;

namespace {

// 1/64 s frames: the half-second clip ends exactly on frame 32.
constexpr float kFrame = 1.0f / 64.0f;

class AudioCaseTest : public AudioFixture {
protected:
    void SetUp() override {
        AudioFixture::SetUp();
        InitAudio();
        source = engine::GameObject::Create("Case source")->AddComponent<engine::AudioSource>();
        // Only the case may start the source; a source playing by itself would upset the frame
        // counts.
        source->playOnAwake = false;
    }

    engine::AudioSource* source = nullptr;
};

// However the clip comes to an end, the case calls back once, by the frame
// after; not while it plays, and not again.
TEST_F(AudioCaseTest, TheEndCallbackRunsOnceWhenTheClipEndsOrIsStopped) {
    const struct {
        const char* name;
        void (*act)(AudioCase&);
        int framesToEnd;  // frames until the source stops
    } rows[] = {
        {"runs out", [](AudioCase&) {}, 32},
        {"stopped", [](AudioCase& c) { c.Stop(); }, 0},
        {"faded out", [](AudioCase& c) { c.FadeOut(0.125f); }, 8},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        AudioCase audioCase(&clip, source, AudioType::Sound);
        int ended = 0;
        audioCase.OnComplete([&] { ++ended; });
        audioCase.Play();
        ASSERT_TRUE(audioCase.IsPlaying());
        row.act(audioCase);
        int frames = 0;
        // The limit of 100 frames ends the loop if the source never stops, and the count below
        // then fails.
        for (; audioCase.IsPlaying() && frames < 100; ++frames) {
            EXPECT_EQ(ended, 0) << "frame " << frames;
            Step(1, kFrame);
        }
        // At 64 frames a second the 0.5 s clip gives 32 frames and the 0.125 s fade gives 8; a
        // stop takes effect before any frame.
        EXPECT_EQ(frames, row.framesToEnd);
        Step(1, kFrame);
        EXPECT_EQ(ended, 1);
        // Longer than the 32 frames of the clip, so a repeated callback would have shown up.
        Step(40, kFrame);
        EXPECT_EQ(ended, 1);
    }
}

TEST_F(AudioCaseTest, APausedClipHasNotEndedAndALoopEndsOnlyWhenStopped) {
    AudioCase audioCase(&clip, source, AudioType::Sound);
    int ended = 0;
    audioCase.OnComplete([&] { ++ended; });
    audioCase.Play();
    source->Pause();
    // One second, twice the clip's length: a case that only measured time would have called back
    // by now.
    Step(64, kFrame);
    EXPECT_EQ(ended, 0);
    source->UnPause();
    source->loop = true;
    // Two seconds are four rounds of the clip, and none of them counts as an end.
    Step(128, kFrame);
    EXPECT_EQ(ended, 0);
    audioCase.Stop();
    Step(1, kFrame);
    EXPECT_EQ(ended, 1);
}

TEST_F(AudioCaseTest, PlaysAtItsShareOfTheChannelAndFadesInFromSilence) {
    AudioController::SetVolume(AudioType::Sound, 0.5f);
    AudioCase audioCase(&longClip, source, AudioType::Sound, 0.8f);
    audioCase.Play();
    EXPECT_EQ(source->clip(), &longClip);
    EXPECT_FLOAT_EQ(source->volume(), 0.4f);

    audioCase.FadeIn(0.25f);
    EXPECT_FLOAT_EQ(source->volume(), 0.0f);
    // Half of the 16-frame fade. The 9 frames below bring it to 17, one past the end, where the
    // volume is back at 0.5 * 0.8 = 0.4.
    Step(8, kFrame);
    EXPECT_GT(source->volume(), 0.0f);
    EXPECT_LT(source->volume(), 0.4f);
    Step(9, kFrame);
    EXPECT_FLOAT_EQ(source->volume(), 0.4f);
    EXPECT_TRUE(audioCase.IsPlaying());
}

// The case may go before its clip ends, and the source before the case.
TEST_F(AudioCaseTest, NeitherTheCaseNorTheSourceGoingFirstLeavesACallBehind) {
    int ended = 0;
    {
        AudioCase audioCase(&clip, source, AudioType::Sound);
        audioCase.OnComplete([&] { ++ended; });
        audioCase.Play();
        audioCase.FadeOut(0.25f);
    }
    // Enough for both the 16-frame fade and the 32-frame clip to finish without their case.
    Step(64, kFrame);
    EXPECT_EQ(ended, 0);

    AudioCase orphan(&clip, source, AudioType::Sound);
    orphan.OnComplete([&] { ++ended; });
    orphan.Play();
    engine::GameObject::Destroy(source->gameObject());
    Step(64, kFrame);
    EXPECT_EQ(ended, 0);
    EXPECT_FALSE(orphan.IsPlaying());
    orphan.Play();
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "[AudioCase]: the audio source is gone"));
}

}  // namespace
