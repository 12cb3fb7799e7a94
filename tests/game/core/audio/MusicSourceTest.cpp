/*
 * Checks music sources that share one active slot, so activating one stops the other, and whose
 * volume is the product of the Music channel, a per-source factor and the multiplier taken from
 * the scene. Two sources with multipliers 0.5 and 1.0 are built once audio is initialised. The
 * tests then step engine time so that fades can finish before the volume is read.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "game/core/audio/MusicSource.h"
#include "tests/game/core/audio/AudioFixture.h"

using namespace Veltrane;

namespace {

// A power of two is exact in binary, so 16 frames add up to exactly 0.25 s and 32 to 0.5 s, with
// no drift at a delay's edge.
constexpr float kFrame = 1.0f / 64.0f;

class MusicSourceTest : public AudioFixture {
protected:
    void SetUp() override {
        AudioFixture::SetUp();
        InitAudio(1);
        day = MakeMusic("Day music", 0.5f);
        night = MakeMusic("Night music", 1.0f);
    }

    MusicSource* MakeMusic(const char* name, float sceneVolume) {
        engine::GameObject* object = engine::GameObject::Create(name);
        auto* source = object->AddComponent<engine::AudioSource>();
        // Clip and volume go in before Initialise, which takes the volume it finds as the
        // multiplier.
        source->setClip(&longClip);
        source->setVolume(sceneVolume);
        auto* music = object->AddComponent<MusicSource>();
        music->Initialise();
        return music;
    }

    MusicSource* day = nullptr;
    MusicSource* night = nullptr;
};

TEST_F(MusicSourceTest, InitialisingMakesTheSourceLoopAndKeepsItsVolumeAsTheMultiplier) {
    EXPECT_TRUE(day->audioSource()->loop);
    EXPECT_FALSE(day->audioSource()->playOnAwake);
    EXPECT_FLOAT_EQ(day->volumeMultiplier(), 0.5f);
}

TEST_F(MusicSourceTest, ActivatingFadesInAndSilencesThePreviousSourceAtOnce) {
    // Zeroed so that the 0.5 read below can come only from the fade, not from the scene volume.
    day->audioSource()->setVolume(0.0f);
    day->Activate();
    EXPECT_TRUE(day->IsActive());
    EXPECT_TRUE(day->audioSource()->isPlaying());
    StepSeconds(0.5f, kFrame);
    EXPECT_FLOAT_EQ(day->audioSource()->volume(), 0.5f) << "Music 1 x factor 1 x multiplier 0.5";

    night->Activate();
    EXPECT_FALSE(day->IsActive());
    EXPECT_FALSE(day->audioSource()->isPlaying());
    EXPECT_FLOAT_EQ(day->audioSource()->volume(), 0.0f);
    EXPECT_TRUE(night->IsActive());
    EXPECT_TRUE(night->audioSource()->isPlaying());

    night->Activate();  // already active: nothing restarts
    EXPECT_TRUE(night->audioSource()->isPlaying());
}

TEST_F(MusicSourceTest, TheMusicChannelAndTheFactorSetTheVolumeTogether) {
    day->Activate();
    StepSeconds(0.5f, kFrame);
    // The channel halves 0.5 to 0.25; the factor below halves that again to 0.125.
    AudioController::SetVolume(AudioType::Music, 0.5f);
    EXPECT_FLOAT_EQ(day->audioSource()->volume(), 0.25f);
    day->SetVolume(0.5f);
    EXPECT_FLOAT_EQ(day->audioSource()->volume(), 0.125f);
    AudioController::SetVolume(AudioType::Sound, 0.0f);
    EXPECT_FLOAT_EQ(day->audioSource()->volume(), 0.125f) << "the sound channel is not the music's";
}

TEST_F(MusicSourceTest, AFadeRunsAfterItsDelayAndCallsBack) {
    day->Activate();
    StepSeconds(0.5f, kFrame);
    bool completed = false;
    day->Fade(0.0f, 0.25f, 0.25f, SimpleCallback([&] { completed = true; }));
    StepSeconds(0.25f, kFrame);
    EXPECT_FLOAT_EQ(day->audioSource()->volume(), 0.5f) << "still waiting out the delay";
    // Covers the 0.25 s fade with as much again to spare.
    StepSeconds(0.5f, kFrame);
    EXPECT_TRUE(completed);
    EXPECT_FLOAT_EQ(day->audioSource()->volume(), 0.0f);
}

TEST_F(MusicSourceTest, TheDefaultSourceIsActivatedOnRequest) {
    MusicSource::ActivateDefault();  // none set: nothing happens
    EXPECT_FALSE(MusicSource::activeMusicSource);
    night->SetAsDefault();
    MusicSource::ActivateDefault();
    EXPECT_TRUE(night->IsActive());
}

}  // namespace
