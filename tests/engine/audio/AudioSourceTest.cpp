/*
 * Plays a 0.5 s clip against the simulated clock and checks when the source counts as playing and
 * where its playhead stands. Steps are 0.02 s, and the playhead moves by the step length times the
 * pitch.
 */
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "tests/fixtures/EngineTest.h"

using namespace engine;

class AudioSourceTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        source = GameObject::Create("Source")->AddComponent<AudioSource>();
        source->setClip(&clip);
    }
    AudioClip clip{"punch", 0.5f};
    AudioSource* source = nullptr;
};

// The 25th step brings the playhead to 0.5 s and ends the clip. At pitch 2 a step moves it 0.04 s,
// so 12 steps reach 0.48 s and the 13th passes the end.
TEST_F(AudioSourceTest, StopsPlayingAtTheClipsEndOnTheSimulatedClock) {
    source->Play();
    Step(24);  // 0.48 s
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.48f, 1e-4f);
    Step(1);
    EXPECT_FALSE(source->isPlaying());

    source->pitch = 2.0f;  // twice as fast: done in half the time
    source->Play();
    Step(12);
    EXPECT_TRUE(source->isPlaying());
    Step(1);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, LoopsRunOnThroughAPausedGameButNotAPausedSource) {
    source->loop = true;
    source->Play();
    Time::setTimeScale(0.0f);
    Step(30);  // 0.6 s of real time
    EXPECT_TRUE(source->isPlaying());
    // 0.6 s into a 0.5 s loop leaves the playhead at 0.1 s.
    EXPECT_NEAR(source->time(), 0.1f, 1e-4f);
    source->Pause();
    Step(10);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.1f, 1e-4f);
    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
    // This flag is static and would carry over into other tests, so it is cleared again before the
    // check.
    AudioListener::pause = true;
    Step(10);
    AudioListener::pause = false;
    EXPECT_NEAR(source->time(), 0.1f, 1e-4f);
}

TEST_F(AudioSourceTest, PlayOnWakeDisablingAndMissingClip) {
    GameObject* o = GameObject::Create("Music");
    auto* music = o->AddComponent<AudioSource>();
    EXPECT_FALSE(music->isPlaying());
    music->Play();
    EXPECT_FALSE(music->isPlaying());
    EXPECT_TRUE(log->Contains(LogLevel::Warning, "no clip"));

    o->SetActive(false);
    // The clip is set while the object is inactive, so only the reactivation can start it.
    music->setClip(&clip);
    o->SetActive(true);  // play on wake plays when enabled
    EXPECT_TRUE(music->isPlaying());
    music->setEnabled(false);
    EXPECT_FALSE(music->isPlaying());
    // Volume above 1 is cut to 1.
    music->setVolume(1.5f);
    EXPECT_FLOAT_EQ(music->volume(), 1.0f);
}
