/*
 * Plays looping music on the object's audio source and hands the active role from one source to
 * the next. Initialise has to come first, as it finds the audio source and subscribes to channel
 * changes; Activate then silences the previous source and fades this one in. Fade steps and
 * channel changes both end in ApplyVolume, which works out the level from its three factors.
 */
#include "game/core/audio/MusicSource.h"

#include "engine/core/GameObject.h"
#include "engine/core/ResetRegistry.h"
#include "engine/platform/Log.h"
#include "game/core/audio/AudioController.h"
#include "game/core/tween/Tween.h"
#include "game/core/tween/TweenExtensions.h"

namespace Veltrane {

engine::Ref<MusicSource> MusicSource::defaultMusicSource;
engine::Ref<MusicSource> MusicSource::activeMusicSource;

void MusicSource::Initialise() {
    audioSource_ = gameObject()->GetComponent<engine::AudioSource>();
    if (!audioSource_) {
        engine::Log::Error("[MusicSource]: " + gameObject()->name() + " has no audio source");
        return;
    }
    audioSource_->loop = true;
    audioSource_->playOnAwake = false;
    // Read before ApplyVolume first writes the source's volume, since it is a factor of every
    // level set later.
    volumeMultiplier_ = audioSource_->volume();
    if (!volumeSubscription) {
        volumeSubscription = AudioController::VolumeChanged.Add(this, [this](AudioType type, float) {
            // The new volume need not be passed on: SetVolume stores it before raising the event,
            // so GetVolume already returns it.
            if (type == AudioType::Music) ApplyVolume();
        });
    }
}

void MusicSource::Unload() {
    if (volumeSubscription) AudioController::VolumeChanged.Remove(volumeSubscription);
    volumeSubscription = {};
    TweenExtensions::KillActive(fadeTweenCase);
}

void MusicSource::SetAsDefault() { defaultMusicSource = this; }

void MusicSource::Activate() {
    // Activating the current source again neither restarts the clip nor its fade.
    if (IsActive()) return;
    if (MusicSource* previous = activeMusicSource.get()) previous->Silence();
    activeMusicSource = this;
    if (!audioSource_) return;
    audioSource_->Play();
    Fade(1.0f, DEFAULT_FADE_DURATION);
}

void MusicSource::ActivateDefault() {
    if (MusicSource* source = defaultMusicSource.get()) source->Activate();
}

bool MusicSource::IsActive() const { return activeMusicSource.get() == this; }

std::shared_ptr<TweenCase> MusicSource::Fade(float value, float duration, float delay, SimpleCallback onComplete) {
    TweenExtensions::KillActive(fadeTweenCase);
    if (!audioSource_) return nullptr;
    // The tween can outlive this component, so each step looks it up through a reference and does
    // nothing once it is gone.
    engine::Ref<MusicSource> self = this;
    fadeTweenCase = Tween::DoFloat(
        audioSource_->volume(), value, duration,
        [self](float factor) {
            if (MusicSource* music = self.get()) music->SetVolume(factor);
        },
        delay);
    if (fadeTweenCase && onComplete.IsSet()) fadeTweenCase->OnComplete(onComplete);
    return fadeTweenCase;
}

void MusicSource::SetVolume(float factor) {
    volumeFactor_ = factor;
    ApplyVolume();
}

void MusicSource::Silence() {
    // A fade left running would raise the volume again at its next step.
    TweenExtensions::KillActive(fadeTweenCase);
    // Keeps a later change of the Music channel from making this source audible again.
    volumeFactor_ = 0.0f;
    if (!audioSource_) return;
    audioSource_->setVolume(0.0f);
    audioSource_->Stop();
}

// With the channel at 0.5, the fade at 1 and a scene volume of 0.6 the source gets 0.3.
void MusicSource::ApplyVolume() {
    if (audioSource_)
        audioSource_->setVolume(AudioController::GetVolume(AudioType::Music) * volumeFactor_ * volumeMultiplier_);
}

void MusicSource::OnDestroy() { Unload(); }

void MusicSource::Reset() {
    defaultMusicSource.reset();
    activeMusicSource.reset();
}

namespace {

const engine::ResetHook kResetHook{"MusicSource", &MusicSource::Reset, {&AudioController::Reset, &Tween::Reset}};

}  // namespace

}  // namespace Veltrane
