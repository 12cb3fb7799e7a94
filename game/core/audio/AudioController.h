#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "game/core/audio/AudioClips.h"
#include "game/core/audio/AudioSave.h"
#include "game/core/audio/AudioSourceCase.h"
#include "game/core/audio/AudioType.h"
#include "game/core/save/SaveRecord.h"

namespace Veltrane {

// The sound service: one-shot clips on a pool of sources that grows when
// every source is busy, flat or at a point in the world; a volume per
// channel, kept in the record "audio"; and the one listener, which the player
// carries. Its objects live for the whole process.
class AudioController {
public:
    using AudioType = Veltrane::AudioType;
    using OnVolumeChangedCallback = std::function<void(AudioType, float)>;

    static constexpr const char* kSaveKey = "audio";
    static constexpr const char* kSourceObjectName = "[AUDIO SOURCE OBJECT]";
    static constexpr const char* kListenerObjectName = "[AUDIO LISTENER]";
    static constexpr int kDefaultPoolSize = 4;
    static constexpr float kDefaultMaxDistance = 30.0f;
    static constexpr float kDefaultSpread = 180.0f;
    // Full volume at the source, silent at the maximum distance.
    static engine::AnimationCurve DefaultRolloffCurve();

    // Raised with the channel and its new volume.
    static engine::Event<AudioType, float> VolumeChanged;

    AudioController() = delete;

    // The 3D settings of every pooled source made from now on.
    static void OverrideDefaultSettings(const engine::AnimationCurve& rolloffCurve, float maxDistance, float spread);
    // Without a clip set the service logs an error and stays unusable.
    static void Initialise(Veltrane::AudioClips* audioClips, int audioSourcesPoolSize = kDefaultPoolSize);
    static bool IsInitialised();

    // A clip on the Sound channel, flat or played at a world position.
    // `minDelay` is accepted for callers' sake and has no effect.
    static void PlaySound(engine::AudioClip* clip, float volumePercentage = 1.0f, float pitch = 1.0f,
                          float minDelay = 0.0f);
    static void PlaySound(engine::AudioClip* clip, engine::Vector3 position, float volumePercentage = 1.0f,
                          float pitch = 1.0f, float minDelay = 0.0f);

    // 1 for a channel never set.
    static float GetVolume(AudioType type);
    // Re-levels the sources playing on that channel, asks for a save and
    // raises VolumeChanged.
    static void SetVolume(AudioType type, float volume);

    // Moves the listener under `parent` (at its origin, unrotated) and
    // returns the listener's transform; none while the service is unusable.
    static engine::Transform* AttachAudioListener(engine::Transform* parent);
    // Back to the scene root, kept across scene loads.
    static void ResetAudioLisenerParent();

    // Stops every playing pooled source.
    static void ReleaseSources();

    static Veltrane::AudioClips* AudioClips();
    static engine::AudioListener* AudioListener();
    static const std::vector<AudioSourceCase>& AudioSourcesPool();

    // Forgets everything, as a new process would start (tests, tools).
    static void Reset();

private:
    static void Play(engine::AudioClip* clip, float volumePercentage, float pitch, const engine::Vector3* position);
    static AudioSourceCase& FreeSource();
    static AudioSourceCase& AddSource();
    static void ApplyDefaultSettings(engine::AudioSource& source);
    static void LoadVolumes();
    static void EnsureListener();

    static engine::Ref<Veltrane::AudioClips> audioClips;
    static engine::Ref<engine::AudioListener> audioListener;
    static std::vector<AudioSourceCase> audioSourcesPool;
    static SaveRecord<AudioSave> save;
    static std::map<AudioType, float> volumeDictionary;
    static bool isInitialised;
    static float maxDistance;
    static float spread;
    static engine::AnimationCurve rolloffCurve;
};

}  // namespace Veltrane
