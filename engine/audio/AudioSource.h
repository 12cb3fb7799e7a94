#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"

namespace engine {

// Plays a clip on the simulated clock. While playing (and not paused, and
// the listener not paused) its play head advances by pitch × the frame's
// unscaled delta, in the frame loop's animation step, so sounds run on
// through a paused game as they would on a device. At the clip's end it
// stops, or starts over when looping. Disabling the source stops it; an
// enabled source with play-on-wake plays its clip when it is enabled.
class AudioSource : public Component {
public:
    enum class RolloffMode { Logarithmic, Linear, Custom };

    AudioClip* clip() const { return clip_.get(); }
    void setClip(AudioClip* clip) { clip_ = clip; }

    // From the start; logs a warning and plays nothing without a clip.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }
    float time() const { return time_; }
    // Clamped to the clip.
    void setTime(float seconds);

    float volume() const { return volume_; }
    void setVolume(float v);
    float pitch = 1.0f;
    bool loop = false;
    bool playOnAwake = true;
    bool mute = false;
    float spatialBlend = 0.0f;  // 0 flat, 1 in the world
    float minDistance = 1.0f;
    float maxDistance = 500.0f;
    float spread = 0.0f;
    RolloffMode rolloffMode = RolloffMode::Logarithmic;
    AnimationCurve customRolloffCurve;

    // Moves the play head; the audio system calls it each frame.
    void Advance(float seconds);

protected:
    void OnEngineEnable() override;
    void OnEngineDisable() override;

private:
    Ref<AudioClip> clip_;
    bool playing_ = false;
    bool paused_ = false;
    float time_ = 0.0f;
    float volume_ = 1.0f;
};

}  // namespace engine
