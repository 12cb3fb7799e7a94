/*
 * Plays one-shot clips on a pool of reusable sources and holds the volume of each channel, all in
 * static state. Initialise loads the saved volumes, makes the listener and fills the pool, and
 * until it has succeeded Play does nothing. Each play takes an idle source or adds one, and notes
 * the clip's share on it, so that SetVolume can work out the level again while the clip runs.
 * SetVolume also asks for a save and tells subscribers, such as music, that live outside the pool.
 * Pool objects and the listener can be destroyed from outside, so both are checked before use.
 */
#include "game/core/audio/AudioController.h"

#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/ResetRegistry.h"
#include "engine/math/Maths.h"
#include "engine/math/Quaternion.h"
#include "engine/platform/Log.h"
#include "engine/text/NumberText.h"
#include "game/core/audio/AudioSave.h"
#include "game/core/save/SaveController.h"

namespace Veltrane {

engine::Event<AudioType, float> AudioController::VolumeChanged;
engine::Ref<AudioClips> AudioController::audioClips;
engine::Ref<engine::AudioListener> AudioController::audioListener;
std::vector<AudioSourceCase> AudioController::audioSourcesPool;
SaveRecord<AudioSave> AudioController::save;
std::map<AudioType, float> AudioController::volumeDictionary;
bool AudioController::isInitialised = false;
float AudioController::maxDistance = AudioController::kDefaultMaxDistance;
float AudioController::spread = AudioController::kDefaultSpread;
engine::AnimationCurve AudioController::rolloffCurve = AudioController::DefaultRolloffCurve();

namespace {

void KeepAcrossLoads(engine::GameObject* object) {
    // With no engine running there is nothing to ask, and the object stays as it was created.
    if (engine::Engine* running = engine::Engine::TryCurrent()) running->KeepAcrossLoads(object);
}

}  // namespace

engine::AnimationCurve AudioController::DefaultRolloffCurve() {
    return engine::AnimationCurve{{0.0f, 1.0f}, {1.0f, 0.0f}};
}

void AudioController::OverrideDefaultSettings(const engine::AnimationCurve& newRolloffCurve, float newMaxDistance,
                                              float newSpread) {
    rolloffCurve = newRolloffCurve;
    maxDistance = newMaxDistance;
    spread = newSpread;
    // Sources already in the pool are brought into line too; later ones get the same values in
    // AddSource.
    for (AudioSourceCase& pooled : audioSourcesPool)
        if (pooled.IsAlive()) ApplyDefaultSettings(*pooled.audioSource);
}

void AudioController::Initialise(Veltrane::AudioClips* clips, int audioSourcesPoolSize) {
    if (clips == nullptr) {
        engine::Log::Error(
            "[AudioController]: Audio Clips is NULL! Please assign audio clips scriptable on Audio Controller script.");
        return;
    }
    audioClips = clips;
    LoadVolumes();
    EnsureListener();
    for (int i = 0; i < audioSourcesPoolSize; ++i) AddSource();
    // Set last, so that a call without clips, which returns above, leaves PlaySound and the
    // listener methods inactive.
    isInitialised = true;
}

bool AudioController::IsInitialised() { return isInitialised; }

void AudioController::LoadVolumes() {
    save = SaveRecord<AudioSave>(kSaveKey);
    // With no record the dictionary stays as it is, and GetVolume answers 1 for channels missing
    // from it.
    if (!save) return;  // the store has logged why
    for (const AudioSave::VolumeData& entry : save->VolumeDatas) {
        // The number is checked before it is cast, so that no value outside the known channels
        // becomes a key.
        if (entry.AudioType < 0 || entry.AudioType >= static_cast<int>(kAudioTypes.size())) {
            engine::Log::Warning("[AudioController]: Unknown audio type " + std::to_string(entry.AudioType) +
                                 " in the saved volumes; ignored.");
            continue;
        }
        float volume = entry.Volume;
        // Written as a negated range test because every comparison with NaN is false, so NaN lands
        // here too. A saved 1.5 becomes 1, -0.2 becomes 0 and NaN becomes 1.
        if (!(volume >= 0.0f && volume <= 1.0f)) {
            volume = std::isnan(volume) ? 1.0f : engine::Maths::Clamp01(volume);
            engine::Log::Warning("[AudioController]: Saved volume " + engine::NumberText::ToString(entry.Volume) +
                                 " of audio type " + std::to_string(entry.AudioType) + " is out of range; using " +
                                 engine::NumberText::ToString(volume) + ".");
        }
        volumeDictionary[static_cast<AudioType>(entry.AudioType)] = volume;
    }
}

void AudioController::EnsureListener() {
    // The reference tests false before the first creation and once the listener has been
    // destroyed, so this both creates and replaces it.
    if (audioListener) return;
    engine::GameObject* object = engine::GameObject::Create(kListenerObjectName);
    object->transform()->setPosition(engine::Vector3{});
    KeepAcrossLoads(object);
    audioListener = object->AddComponent<engine::AudioListener>();
}

AudioSourceCase& AudioController::AddSource() {
    engine::GameObject* object = engine::GameObject::Create(kSourceObjectName);
    KeepAcrossLoads(object);
    auto* source = object->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    ApplyDefaultSettings(*source);
    // Growing the vector can move its elements, so references to pool entries taken earlier must
    // not be used after this call.
    return audioSourcesPool.emplace_back(source, object);
}

void AudioController::ApplyDefaultSettings(engine::AudioSource& source) {
    source.maxDistance = maxDistance;
    source.spread = spread;
    source.rolloffMode = engine::AudioSource::RolloffMode::Custom;
    source.customRolloffCurve = rolloffCurve;
}

// The returned reference holds only until the pool next changes, since both the clean-up and
// AddSource can move entries; Play uses it at once and does not keep it.
AudioSourceCase& AudioController::FreeSource() {
    // A pooled object someone destroyed is dropped rather than handed out.
    std::erase_if(audioSourcesPool, [](const AudioSourceCase& pooled) { return !pooled.IsAlive(); });
    for (AudioSourceCase& pooled : audioSourcesPool)
        if (!pooled.IsPlaying()) return pooled;
    return AddSource();
}

void AudioController::PlaySound(engine::AudioClip* clip, float volumePercentage, float pitch, float /*minDelay*/) {
    Play(clip, volumePercentage, pitch, nullptr);
}

void AudioController::PlaySound(engine::AudioClip* clip, engine::Vector3 position, float volumePercentage, float pitch,
                                float /*minDelay*/) {
    Play(clip, volumePercentage, pitch, &position);
}

void AudioController::Play(engine::AudioClip* clip, float volumePercentage, float pitch,
                           const engine::Vector3* position) {
    if (!isInitialised) return;
    // Checked before FreeSource, so that a missing clip cannot grow the pool.
    if (clip == nullptr) {
        engine::Log::Error("[AudioController]: Audio clip is null");
        return;
    }
    AudioSourceCase& pooled = FreeSource();
    engine::AudioSource& source = *pooled.audioSource;
    if (position != nullptr) {
        pooled.gameObject->transform()->setPosition(*position);
        source.spatialBlend = 1.0f;
    } else {
        // The source may have played at a point in the world last time, so the blend is set on
        // both paths.
        source.spatialBlend = 0.0f;
    }
    source.pitch = pitch;
    source.setClip(clip);
    // Kept for SetVolume: a clip with share 0.5 on a channel at 0.8 plays at 0.4, and when the
    // channel goes to 0.5 it is re-levelled to 0.25.
    pooled.audioType = AudioType::Sound;
    pooled.clipVolume = volumePercentage;
    source.setVolume(volumePercentage * GetVolume(AudioType::Sound));
    source.Play();
}

float AudioController::GetVolume(AudioType type) {
    // A lookup with the index operator would insert a 0 for a channel never set and so mute it.
    const auto found = volumeDictionary.find(type);
    return found != volumeDictionary.end() ? found->second : 1.0f;
}

void AudioController::SetVolume(AudioType type, float volume) {
    // Idle sources are passed over, as Play sets their level anew.
    for (AudioSourceCase& pooled : audioSourcesPool)
        if (pooled.IsPlaying() && pooled.audioType == type) pooled.audioSource->setVolume(pooled.clipVolume * volume);
    // Stored before the event is raised, because subscribers such as MusicSource read the new
    // level back through GetVolume.
    volumeDictionary[type] = volume;
    SaveController::MarkAsSaveIsRequired();
    VolumeChanged.Invoke(type, volume);
}

engine::Transform* AudioController::AttachAudioListener(engine::Transform* parent) {
    if (!isInitialised) return nullptr;
    // The listener goes down with a carrier destroyed before it handed it back.
    EnsureListener();
    engine::Transform* listener = audioListener->transform();
    listener->SetParent(parent);
    // Set after the parent, so that the zero offset is measured from the carrier and not from
    // where the listener was before.
    listener->setLocalPosition(engine::Vector3{});
    listener->setLocalRotation(engine::Quaternion::identity());
    return listener;
}

void AudioController::ResetAudioLisenerParent() {
    if (!isInitialised) return;
    EnsureListener();
    audioListener->transform()->SetParent(nullptr);
    // Asked for again once the listener has no parent, so that it outlasts the scene of its last
    // carrier.
    KeepAcrossLoads(audioListener->gameObject());
}

void AudioController::ReleaseSources() {
    for (AudioSourceCase& pooled : audioSourcesPool)
        if (pooled.IsPlaying()) pooled.audioSource->Stop();
}

Veltrane::AudioClips* AudioController::AudioClips() { return audioClips.get(); }
engine::AudioListener* AudioController::AudioListener() { return audioListener.get(); }
const std::vector<AudioSourceCase>& AudioController::AudioSourcesPool() { return audioSourcesPool; }

void AudioController::Reset() {
    // Drops every subscriber, so whoever still needs volume changes has to subscribe again.
    VolumeChanged.Clear();
    audioClips.reset();
    audioListener.reset();
    audioSourcesPool.clear();
    save.reset();
    volumeDictionary.clear();
    isInitialised = false;
    maxDistance = kDefaultMaxDistance;
    spread = kDefaultSpread;
    rolloffCurve = DefaultRolloffCurve();
}

namespace {

const engine::ResetHook kResetHook{"AudioController", &AudioController::Reset, {&SaveController::Reset}};

}  // namespace

}  // namespace Veltrane
