#pragma once

#include <limits>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/core/audio/AudioType.h"
#include "game/core/utils/DuoFloat.h"

namespace Veltrane {

class TweenCase;

// How one kind of sound plays, set on the component that makes it. With
// advanced settings it ignores repeats closer than `minDelay`, can climb in
// pitch while it is repeated quickly, and can play on a source of its own.
// Copies take the settings, not the run-time state or the subscription.
class AudioClipHandler {
public:
    AudioClipHandler() = default;
    AudioClipHandler(const AudioClipHandler& other);
    AudioClipHandler& operator=(const AudioClipHandler& other);
    ~AudioClipHandler();

    AudioType audioType = AudioType::Sound;
    float clipVolume = 1.0f;
    bool advancedSettings = false;
    float minDelay = 0.0f;
    bool dynamicPitch = false;
    DuoFloat pitchRange{0.8f, 1.2f};
    int pitchSteps = 10;
    float pitchResetTime = 1.0f;
    engine::Ref<engine::AudioSource> customAudioSource;

    // Follows the volume of its channel (for its own source) until Unload.
    void Initialise();
    void Unload();

    void Play(engine::AudioClip* clip);
    void Play(engine::AudioClip* clip, engine::Vector3 position);
    // Tweens the own source's volume (the previous such tween is stopped);
    // none without an own source.
    std::shared_ptr<TweenCase> DoVolume(float volume, float duration);
    void StopPlaying();

private:
    void Play(engine::AudioClip* clip, const engine::Vector3* position);
    // False while a repeat comes sooner than minDelay after the last play.
    bool PassesDelay(float now);
    float NextPitch(float now);
    void OnVolumeChanged(AudioType type, float volume);
    void CopySettings(const AudioClipHandler& other);

    float lastPlayedTime = std::numeric_limits<float>::lowest();
    int currentPitchStep = 0;
    float lastPitchStepTime = 0.0f;
    std::shared_ptr<TweenCase> volumeCase;
    engine::Subscription volumeSubscription;
};

}  // namespace Veltrane
