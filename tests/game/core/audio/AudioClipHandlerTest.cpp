/*
 * Checks how AudioClipHandler thins out repeated plays, raises the pitch from one play to the next
 * and keeps its own source at the channel's volume. With advanced settings a play goes to the
 * handler's own source; without them it goes to the controller's pool. Following volume changes
 * depends on a subscription made by Initialise and ended by Unload.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "game/core/audio/AudioClipHandler.h"
#include "tests/game/core/audio/AudioFixture.h"

using namespace Veltrane;

namespace {

// 1/64 s frames keep the game clock exact in 32-bit float.
constexpr float kFrame = 1.0f / 64.0f;

class AudioClipHandlerTest : public AudioFixture {
protected:
    void SetUp() override {
        AudioFixture::SetUp();
        InitAudio(1);
        own = engine::GameObject::Create("Own source")->AddComponent<engine::AudioSource>();
        own->playOnAwake = false;
        handler.advancedSettings = true;
        handler.minDelay = 0.2f;
        handler.dynamicPitch = true;
        handler.customAudioSource = own;
    }

    // Offers the clip once per frame for `frames` frames and returns the
    // pitch of every play that went through.
    std::vector<float> OfferEveryFrame(int frames) {
        std::vector<float> pitches;
        for (int i = 0; i < frames; ++i) {
            Step(1, kFrame);
            // Stopping the source before the offer means that a playing source afterwards can only
            // come from this offer. The clip from an earlier play would otherwise be counted
            // again.
            own->Stop();
            handler.Play(&longClip);
            if (own->isPlaying()) pitches.push_back(own->pitch);
        }
        return pitches;
    }

    AudioClipHandler handler;
    engine::AudioSource* own = nullptr;
};

TEST_F(AudioClipHandlerTest, RepeatsCloserThanTheMinimumDelayAreDroppedAndThePitchClimbs) {
    // The delay of 0.2 s is 12.8 frames, so plays fall 13 frames apart: offers 1, 14, 27, 40 and
    // 53. The next would be offer 66, past the 64 made here. The pitches run 0.80, 0.84, 0.88,
    // 0.92, 0.96.
    const std::vector<float> pitches = OfferEveryFrame(64);  // one second
    ASSERT_EQ(pitches.size(), 5u) << "a 0.2 s delay allows five plays a second";
    for (std::size_t i = 0; i < pitches.size(); ++i)
        EXPECT_NEAR(pitches[i], 0.8f + 0.04f * static_cast<float>(i), 1e-5f) << "play " << i;
}

TEST_F(AudioClipHandlerTest, ThePitchFallsBackToTheBottomAfterAPause) {
    OfferEveryFrame(40);
    StepSeconds(1.5f, kFrame);
    // After the pause 20 offers have room for two plays, the 1st and the 14th, and the climb
    // begins again from 0.8.
    const std::vector<float> pitches = OfferEveryFrame(20);
    ASSERT_EQ(pitches.size(), 2u);
    EXPECT_FLOAT_EQ(pitches[0], 0.8f);
    EXPECT_NEAR(pitches[1], 0.84f, 1e-5f);
}

TEST_F(AudioClipHandlerTest, ThePitchStopsAtTheTopOfItsRange) {
    // Without a delay each offer plays. Ten steps of 0.04 take the pitch from 0.8 to 1.2 at index
    // 10, and the four plays after it stay there.
    handler.minDelay = 0.0f;
    const std::vector<float> pitches = OfferEveryFrame(15);
    ASSERT_EQ(pitches.size(), 15u);
    EXPECT_FLOAT_EQ(pitches[10], 1.2f);
    EXPECT_FLOAT_EQ(pitches[14], 1.2f);
}

TEST_F(AudioClipHandlerTest, TheOwnSourcePlaysAtTheChannelVolumeAndFollowsItsChanges) {
    handler.clipVolume = 0.5f;
    handler.audioType = AudioType::Music;
    AudioController::SetVolume(AudioType::Music, 0.8f);
    handler.Initialise();
    Step(1, kFrame);
    handler.Play(&longClip);
    EXPECT_EQ(own->clip(), &longClip);
    // Clip volume times channel volume: 0.5 * 0.8 = 0.4, then 0.5 * 0.5 = 0.25 after the change
    // below.
    EXPECT_FLOAT_EQ(own->volume(), 0.4f);
    EXPECT_FALSE(Pool()[0].IsPlaying()) << "the pool is not used";

    AudioController::SetVolume(AudioType::Music, 0.5f);
    EXPECT_FLOAT_EQ(own->volume(), 0.25f);
    AudioController::SetVolume(AudioType::Sound, 0.1f);
    EXPECT_FLOAT_EQ(own->volume(), 0.25f) << "another channel";
    handler.Unload();
    AudioController::SetVolume(AudioType::Music, 1.0f);
    EXPECT_FLOAT_EQ(own->volume(), 0.25f) << "no longer followed";

    handler.StopPlaying();
    EXPECT_FALSE(own->isPlaying());
}

TEST_F(AudioClipHandlerTest, WithoutAdvancedSettingsEveryPlayGoesToThePoolAtPitchOne) {
    AudioClipHandler plain;
    plain.clipVolume = 0.6f;
    plain.customAudioSource = own;  // ignored without advanced settings
    plain.Play(&longClip);
    // Played in the same frame as the first, while the pool's single source is busy, so the pool
    // grows to two. The position makes this one a world sound with full spatial blend.
    plain.Play(&longClip, engine::Vector3{0.0f, 0.0f, 4.0f});
    ASSERT_EQ(Pool().size(), 2u) << "no minimum delay";
    EXPECT_FLOAT_EQ(Pool()[0].audioSource->pitch, 1.0f);
    EXPECT_FLOAT_EQ(Pool()[0].audioSource->spatialBlend, 0.0f);
    EXPECT_FLOAT_EQ(Pool()[0].clipVolume, 0.6f);
    EXPECT_FLOAT_EQ(Pool()[1].audioSource->spatialBlend, 1.0f);
    EXPECT_FALSE(own->isPlaying());
}

TEST_F(AudioClipHandlerTest, DoVolumeTweensTheOwnSourceAndReplacesARunningTween) {
    own->setVolume(1.0f);
    auto first = handler.DoVolume(0.0f, 1.0f);
    ASSERT_NE(first, nullptr);
    StepSeconds(0.5f, kFrame);
    EXPECT_NEAR(own->volume(), 0.5f, 1e-4f);
    // Started at about 0.5 with half of the first tween still to run. Had the first one gone on,
    // it would have pulled the volume to 0 by the end of the next half second.
    auto second = handler.DoVolume(1.0f, 0.25f);
    EXPECT_TRUE(first->IsKilling());
    StepSeconds(0.5f, kFrame);
    EXPECT_FLOAT_EQ(own->volume(), 1.0f);

    AudioClipHandler withoutSource;
    EXPECT_EQ(withoutSource.DoVolume(0.0f, 1.0f), nullptr);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "DoVolume needs the handler's own audio source"));
}

TEST_F(AudioClipHandlerTest, ACopyTakesTheSettingsButNotTheSubscription) {
    handler.clipVolume = 0.5f;
    handler.Initialise();
    // Copied while the original is subscribed, which is the moment a subscription could be carried
    // over.
    AudioClipHandler copy = handler;
    EXPECT_FLOAT_EQ(copy.clipVolume, 0.5f);
    EXPECT_TRUE(copy.advancedSettings);
    handler.Unload();
    own->setVolume(1.0f);
    // A copy that followed the channel would set the shared source to 0.5 * 0.5 = 0.25 here.
    AudioController::SetVolume(AudioType::Sound, 0.5f);
    EXPECT_FLOAT_EQ(own->volume(), 1.0f) << "only the original had subscribed";
}

}  // namespace
