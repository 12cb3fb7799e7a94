#pragma once

#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/core/audio/AudioType.h"
#include "game/core/utils/SimpleCallback.h"

namespace Veltrane {

class TweenCase;

// A looping music player on the object's audio source. One is active at a
// time: activating another silences and stops the previous one and fades the
// new one in. Its volume is the Music channel × its fade factor × the
// source's own volume as set up in the scene.
class MusicSource : public engine::Component {
public:
    static constexpr float DEFAULT_FADE_DURATION = 0.3f;

    static engine::Ref<MusicSource> defaultMusicSource;
    static engine::Ref<MusicSource> activeMusicSource;

    void Initialise();
    void Unload();
    void SetAsDefault();
    void Activate();
    // Activates the default source when there is one.
    static void ActivateDefault();
    // Forgets everything, as a new process would start (the reset registry).
    static void Reset();
    bool IsActive() const;
    // Fades the factor from the source's current volume to `value`, in
    // scaled time; a running fade is stopped first.
    std::shared_ptr<TweenCase> Fade(float value, float duration, float delay = 0.0f,
                                    SimpleCallback onComplete = SimpleCallback());
    void SetVolume(float factor);

    engine::AudioSource* audioSource() const { return audioSource_.get(); }
    float volumeMultiplier() const { return volumeMultiplier_; }
    float volumeFactor() const { return volumeFactor_; }

protected:
    void OnDestroy() override;

private:
    void Silence();
    void ApplyVolume();

    engine::Ref<engine::AudioSource> audioSource_;
    std::shared_ptr<TweenCase> fadeTweenCase;
    float volumeMultiplier_ = 1.0f;
    // The fade's current value, so that a channel change keeps it.
    float volumeFactor_ = 1.0f;
    engine::Subscription volumeSubscription;
};

}  // namespace Veltrane
