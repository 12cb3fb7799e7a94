#pragma once

#include <functional>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/core/audio/AudioType.h"

namespace Veltrane {

class TweenCase;

// The handle of one clip on one source. It plays and stops the clip, fades
// its volume in or out, and calls back once the clip has ended, whether it
// ran out or was stopped. A routine hosted by the source watches for the end,
// so the watch ends with the source's object. The case must outlive what it
// started: destroying it stops the watch and its fade.
class AudioCase {
public:
    using AudioCallback = std::function<void()>;

    // `volume` is the clip's share of its channel's volume.
    AudioCase(engine::AudioClip* clip, engine::AudioSource* source, AudioType type, float volume = 1.0f);
    ~AudioCase();
    AudioCase(const AudioCase&) = delete;
    AudioCase& operator=(const AudioCase&) = delete;

    engine::Ref<engine::AudioClip> clip;
    engine::Ref<engine::AudioSource> source;
    AudioType type;
    float volume;
    AudioCallback onAudioEnded;

    // Replaces the end callback.
    AudioCase& OnComplete(AudioCallback callback);

    // From the start, at the clip's share of the channel volume; a case that
    // plays again keeps one watch.
    void Play();
    // The end callback follows on the next frame.
    void Stop();
    // From silence up to the clip's share of the channel volume.
    std::shared_ptr<TweenCase> FadeIn(float duration);
    // Down to silence, then a stop (and so the end callback).
    std::shared_ptr<TweenCase> FadeOut(float duration);

    bool IsPlaying() const;

private:
    engine::Routine OnAudioEnded();
    void StopWatching();
    void KillFade();
    float PlayingVolume() const;

    engine::RoutineHandle endWatch;
    std::shared_ptr<TweenCase> fadeCase;
};

}  // namespace Veltrane
