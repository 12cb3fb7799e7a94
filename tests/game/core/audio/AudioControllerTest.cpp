/*
 * Tests the static audio service: channel volumes and their save record, the pool of sources that
 * plays sounds, the audio listener, and the module that sets it all up at start. InitAudio has to
 * come before playing, and a saved record has to be in place before it. A sound takes the first
 * free source in the pool, or a new one if all are busy, and plays at its own volume times that of
 * its channel.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "game/core/audio/AudioControllerInitModule.h"
#include "game/core/audio/AudioSave.h"
#include "game/core/save/GlobalSave.h"
#include "game/core/save/KeyHash.h"
#include "tests/game/core/audio/AudioFixture.h"

using namespace Veltrane;

namespace {

std::string SavedAudioJson() {
    SaveController::Save(true);
    const SavedDataContainer* entry = SaveController::globalSave()->Find(KeyHash::Of("audio"));
    return entry != nullptr && entry->json ? *entry->json : std::string("<none>");
}

using AudioControllerTest = AudioFixture;

TEST_F(AudioControllerTest, AFreshInstallPlaysBothChannelsAtFullVolume) {
    InitAudio();
    EXPECT_FLOAT_EQ(AudioController::GetVolume(AudioType::Music), 1.0f);
    EXPECT_FLOAT_EQ(AudioController::GetVolume(AudioType::Sound), 1.0f);
    // Music is written as type 0 and sound as type 1. These numbers are what the saved file holds,
    // so reordering the enum would swap the volumes of existing saves.
    EXPECT_EQ(SavedAudioJson(), R"({"VolumeDatas":[{"AudioType":0,"Volume":1.0},{"AudioType":1,"Volume":1.0}]})");
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 0);
}

TEST_F(AudioControllerTest, AChannelVolumeIsSavedAndComesBackAfterARestart) {
    InitAudio();
    // Nothing may be waiting to be saved yet, or the flag checked after the change would prove
    // nothing.
    ASSERT_FALSE(SaveController::IsSaveRequired());
    AudioController::SetVolume(AudioType::Sound, 0.0f);
    EXPECT_TRUE(SaveController::IsSaveRequired()) << "a volume change asks for a save";
    // Reading the record also writes the save, and the restart below depends on it to find the
    // volume.
    EXPECT_EQ(SavedAudioJson(), R"({"VolumeDatas":[{"AudioType":0,"Volume":1.0},{"AudioType":1,"Volume":0.0}]})");

    Restart();
    EXPECT_FLOAT_EQ(AudioController::GetVolume(AudioType::Sound), 0.0f);
    EXPECT_FLOAT_EQ(AudioController::GetVolume(AudioType::Music), 1.0f);
    // The clip does play, at 0.8 * 0 = 0; a silent channel does not keep a source from being used.
    AudioController::PlaySound(&clip, 0.8f);
    ASSERT_TRUE(Pool()[0].IsPlaying());
    EXPECT_FLOAT_EQ(Pool()[0].audioSource->volume(), 0.0f) << "sounds stay silent after the restart";
}

TEST_F(AudioControllerTest, BadSavedVolumesAreLoggedAndFallBackSafely) {
    // The record the service is about to read, as a damaged file could leave it.
    auto* record = SaveController::GetSaveObject<AudioSave>("audio");
    record->VolumeDatas = {{7, 0.5f}, {1, 1.5f}, {0, std::numeric_limits<float>::quiet_NaN()}};
    InitAudio();
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "Unknown audio type 7"));
    EXPECT_FLOAT_EQ(AudioController::GetVolume(AudioType::Sound), 1.0f);  // clamped from 1.5
    EXPECT_FLOAT_EQ(AudioController::GetVolume(AudioType::Music), 1.0f);  // NaN is no volume
    // One warning for each bad entry: the unknown type, the volume above 1 and the NaN.
    EXPECT_EQ(log->Count(engine::LogLevel::Warning), 3);
}

TEST_F(AudioControllerTest, PooledSourcesAreKeptAcrossLoadsWithTheDefault3DSettings) {
    InitAudio(4);
    ASSERT_EQ(Pool().size(), 4u);
    for (const AudioSourceCase& pooled : Pool()) {
        ASSERT_TRUE(pooled.gameObject);
        EXPECT_EQ(pooled.gameObject->name(), "[AUDIO SOURCE OBJECT]");
        // Sources in the persistent scene outlive the unloading of a world's scene.
        EXPECT_EQ(pooled.gameObject->scene(), engine->persistentScene());
        const engine::AudioSource& source = *pooled.audioSource;
        EXPECT_FALSE(source.playOnAwake);
        EXPECT_FALSE(source.isPlaying());
        EXPECT_FLOAT_EQ(source.maxDistance, 30.0f);
        EXPECT_FLOAT_EQ(source.spread, 180.0f);
        EXPECT_EQ(source.rolloffMode, engine::AudioSource::RolloffMode::Custom);
        // The default curve falls from full volume at the source to silence at the far end, given
        // as 0 to 1.
        EXPECT_FLOAT_EQ(source.customRolloffCurve.Evaluate(0.0f), 1.0f);
        EXPECT_FLOAT_EQ(source.customRolloffCurve.Evaluate(1.0f), 0.0f);
    }
}

TEST_F(AudioControllerTest, FiveOverlappingSoundsGrowAPoolOfFourAndTheFifthSourceIsKept) {
    InitAudio(4);
    // No frame passes between the plays, so none of the first four sources is free again when the
    // fifth sound asks for one.
    for (int i = 0; i < 5; ++i) AudioController::PlaySound(&clip);
    ASSERT_EQ(Pool().size(), 5u);
    for (const AudioSourceCase& pooled : Pool()) EXPECT_TRUE(pooled.IsPlaying());

    StepSeconds(1.0f);  // every clip has ended
    ASSERT_EQ(Pool().size(), 5u);
    for (const AudioSourceCase& pooled : Pool()) EXPECT_FALSE(pooled.IsPlaying());

    // Free sources are taken first, in pool order.
    AudioController::PlaySound(&clip);
    AudioController::PlaySound(&clip);
    EXPECT_EQ(Pool().size(), 5u);
    EXPECT_TRUE(Pool()[0].IsPlaying());
    EXPECT_TRUE(Pool()[1].IsPlaying());
    EXPECT_FALSE(Pool()[2].IsPlaying());
}

TEST_F(AudioControllerTest, FlatAndWorldSoundsSetBlendPositionPitchAndVolume) {
    InitAudio(2);
    AudioController::SetVolume(AudioType::Sound, 0.5f);
    // The arguments after the position are the clip's volume and then its pitch. With the channel
    // at 0.5 the world sound plays at 0.8 * 0.5 = 0.4 and the flat one at 0.5 * 0.5 = 0.25.
    AudioController::PlaySound(&clip, engine::Vector3{3.0f, 1.0f, -2.0f}, 0.8f, 1.25f);
    AudioController::PlaySound(&clip, 0.5f, 0.75f);

    const AudioSourceCase& world = Pool()[0];
    EXPECT_EQ(world.audioSource->clip(), &clip);
    EXPECT_FLOAT_EQ(world.audioSource->spatialBlend, 1.0f);
    EXPECT_EQ(world.gameObject->transform()->position(), (engine::Vector3{3.0f, 1.0f, -2.0f}));
    EXPECT_FLOAT_EQ(world.audioSource->pitch, 1.25f);
    EXPECT_FLOAT_EQ(world.clipVolume, 0.8f);
    EXPECT_FLOAT_EQ(world.audioSource->volume(), 0.4f);
    EXPECT_EQ(world.audioType, AudioType::Sound);

    const AudioSourceCase& flat = Pool()[1];
    EXPECT_FLOAT_EQ(flat.audioSource->spatialBlend, 0.0f);
    EXPECT_FLOAT_EQ(flat.audioSource->pitch, 0.75f);
    EXPECT_FLOAT_EQ(flat.audioSource->volume(), 0.25f);
}

TEST_F(AudioControllerTest, AVolumeChangeWhileAClipPlaysRelevelsItAndIsAnnounced) {
    InitAudio(2);
    std::vector<std::pair<AudioType, float>> changes;
    AudioController::VolumeChanged.Add([&](AudioType type, float volume) { changes.emplace_back(type, volume); });
    AudioController::PlaySound(&clip, 0.8f);
    engine::AudioSource& idle = *Pool()[1].audioSource;
    // A marker value that differs from what the change below would give, so any relevelling of the
    // idle source would be seen.
    idle.setVolume(0.9f);

    AudioController::SetVolume(AudioType::Sound, 0.5f);
    EXPECT_FLOAT_EQ(Pool()[0].audioSource->volume(), 0.4f);
    EXPECT_FLOAT_EQ(idle.volume(), 0.9f) << "a source that is not playing is left alone";
    AudioController::SetVolume(AudioType::Music, 0.1f);
    EXPECT_FLOAT_EQ(Pool()[0].audioSource->volume(), 0.4f) << "another channel leaves the sound alone";

    // Both changes are announced, in the order they were made, even though no music source is
    // playing to be relevelled.
    const std::vector<std::pair<AudioType, float>> expected{{AudioType::Sound, 0.5f}, {AudioType::Music, 0.1f}};
    EXPECT_EQ(changes, expected);
}

TEST_F(AudioControllerTest, ReleaseSourcesStopsEveryPlayingSource) {
    InitAudio(2);
    AudioController::PlaySound(&clip);
    AudioController::PlaySound(&clip);
    AudioController::ReleaseSources();
    for (const AudioSourceCase& pooled : Pool()) EXPECT_FALSE(pooled.IsPlaying());
}

TEST_F(AudioControllerTest, APooledSourceDestroyedByOthersIsReplacedNotUsed) {
    InitAudio(1);
    // Destroys the object behind the pool's back, leaving an entry whose source is gone. The size
    // of one afterwards shows that the dead entry was dropped and not kept beside its replacement.
    engine::Object::DestroyImmediate(Pool()[0].gameObject.get());
    AudioController::PlaySound(&clip);
    ASSERT_EQ(Pool().size(), 1u);
    EXPECT_TRUE(Pool()[0].IsPlaying());
}

TEST_F(AudioControllerTest, TheListenerFollowsItsCarrierAndGoesBackToTheRoot) {
    InitAudio();
    engine::AudioListener* listener = AudioController::AudioListener();
    ASSERT_NE(listener, nullptr);
    EXPECT_EQ(listener->gameObject()->name(), "[AUDIO LISTENER]");
    EXPECT_EQ(listener->gameObject()->scene(), engine->persistentScene());
    EXPECT_EQ(listener->transform()->position(), engine::Vector3{});

    engine::GameObject* player = engine::GameObject::Create("Player");
    // The carrier is moved and turned away from the origin, so a local position of zero and an
    // identity rotation can only mean that the listener took over the carrier's pose.
    player->transform()->setPosition({5.0f, 0.0f, 5.0f});
    player->transform()->setLocalEulerAngles({0.0f, 90.0f, 0.0f});
    engine::Transform* attached = AudioController::AttachAudioListener(player->transform());
    ASSERT_EQ(attached, listener->transform());
    EXPECT_EQ(attached->parent(), player->transform());
    EXPECT_EQ(attached->localPosition(), engine::Vector3{});
    EXPECT_EQ(attached->localRotation(), engine::Quaternion::identity());

    // Clearing the parent is not enough: as a child the listener belongs to the carrier's scene,
    // so it must also return to the persistent one, or it would go when that scene is unloaded.
    AudioController::ResetAudioLisenerParent();
    EXPECT_EQ(attached->parent(), nullptr);
    EXPECT_EQ(listener->gameObject()->scene(), engine->persistentScene());

    // A carrier destroyed with the listener on it: the next carrier gets a new one.
    AudioController::AttachAudioListener(player->transform());
    // This takes the listener with it, so the earlier listener and transform pointers must not be
    // used from here on; the check below reads only the newly returned transform.
    engine::Object::DestroyImmediate(player);
    engine::GameObject* next = engine::GameObject::Create("Player");
    engine::Transform* again = AudioController::AttachAudioListener(next->transform());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->parent(), next->transform());
}

TEST_F(AudioControllerTest, AMissingClipSetLeavesTheServiceUnusable) {
    // Without a clip set the initialisation stops with an error, and no pool or listener is
    // created.
    AudioController::Initialise(nullptr, 4);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error,
                              "[AudioController]: Audio Clips is NULL! Please assign audio clips scriptable on Audio "
                              "Controller script."));
    EXPECT_FALSE(AudioController::IsInitialised());
    AudioController::PlaySound(&clip);
    AudioController::PlaySound(&clip, engine::Vector3{1.0f, 0.0f, 0.0f});
    EXPECT_TRUE(Pool().empty());
    EXPECT_EQ(AudioController::AudioListener(), nullptr);
    EXPECT_EQ(AudioController::AttachAudioListener(engine::GameObject::Create("Player")->transform()), nullptr);
    // Neither this call nor the next has a result to check; they only have to return without a
    // crash when there is no listener and no pool.
    AudioController::ResetAudioLisenerParent();
    AudioController::ReleaseSources();
}

TEST_F(AudioControllerTest, AMissingClipIsLoggedAndPlaysNothing) {
    InitAudio(1);
    AudioController::PlaySound(nullptr);
    AudioController::PlaySound(nullptr, engine::Vector3{});
    // One error from the flat overload and one from the positioned overload, so both check the
    // clip themselves or share the check.
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 2);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "[AudioController]: Audio clip is null"));
    EXPECT_FALSE(Pool()[0].IsPlaying());
}

TEST_F(AudioControllerTest, TheStartUpModuleOverridesTheSettingsThenInitialises) {
    AudioControllerInitModule module("Audio Controller");
    EXPECT_EQ(module.ModuleName(), "Audio Controller");
    // The fields must be filled in before CreateComponent, which is where the service is
    // initialised from them.
    module.audioSettings = &clips;
    module.audioSourcesPoolSize = 2;
    module.maxDistance = 12.0f;
    module.spread = 90.0f;
    module.rolloffCurve = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.5f);
    module.CreateComponent(*engine::GameObject::Create("[Initialiser]"));

    ASSERT_EQ(Pool().size(), 2u);
    EXPECT_EQ(AudioController::AudioClips(), &clips);
    // The second source is looked at, so the settings are shown to reach beyond the first one. At
    // the far end the curve gives 0.5, where the default gives 0.
    const engine::AudioSource& source = *Pool()[1].audioSource;
    EXPECT_FLOAT_EQ(source.maxDistance, 12.0f);
    EXPECT_FLOAT_EQ(source.spread, 90.0f);
    EXPECT_FLOAT_EQ(source.customRolloffCurve.Evaluate(1.0f), 0.5f);
}

}  // namespace
