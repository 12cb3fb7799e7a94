/*
 * Plays clips with one set of settings, on the handler's own source or through the AudioController
 * pool. The public Play overloads meet in the private one, which with advanced settings applies
 * the delay and pitch rules before a source is chosen. Initialise subscribes to channel volume
 * changes so that the own source is re-levelled between plays. That subscription captures this, so
 * Unload has to remove it before the handler goes; the destructor calls it.
 */
#include "game/core/audio/AudioClipHandler.h"

#include "engine/core/Time.h"
#include "engine/platform/Log.h"
#include "game/core/audio/AudioController.h"
#include "game/core/tween/AudioTweenCases.h"
#include "game/core/tween/TweenExtensions.h"

namespace Veltrane {

AudioClipHandler::AudioClipHandler(const AudioClipHandler& other) { CopySettings(other); }

// The target keeps its own subscription; as OnVolumeChanged reads audioType at each call, it
// follows the copied channel from then on.
AudioClipHandler& AudioClipHandler::operator=(const AudioClipHandler& other) {
    if (this != &other) CopySettings(other);
    return *this;
}

AudioClipHandler::~AudioClipHandler() { Unload(); }

void AudioClipHandler::CopySettings(const AudioClipHandler& other) {
    audioType = other.audioType;
    clipVolume = other.clipVolume;
    advancedSettings = other.advancedSettings;
    minDelay = other.minDelay;
    dynamicPitch = other.dynamicPitch;
    pitchRange = other.pitchRange;
    pitchSteps = other.pitchSteps;
    pitchResetTime = other.pitchResetTime;
    customAudioSource = other.customAudioSource;
}

void AudioClipHandler::Initialise() {
    // A second subscription would overwrite the first handle, and the first could then no longer
    // be removed.
    if (volumeSubscription) return;
    volumeSubscription =
        AudioController::VolumeChanged.Add([this](AudioType type, float volume) { OnVolumeChanged(type, volume); });
}

void AudioClipHandler::Unload() {
    if (!volumeSubscription) return;
    AudioController::VolumeChanged.Remove(volumeSubscription);
    volumeSubscription = {};
}

void AudioClipHandler::Play(engine::AudioClip* clip) { Play(clip, nullptr); }

void AudioClipHandler::Play(engine::AudioClip* clip, engine::Vector3 position) { Play(clip, &position); }

void AudioClipHandler::Play(engine::AudioClip* clip, const engine::Vector3* position) {
    float pitch = 1.0f;
    if (advancedSettings) {
        const float now = engine::Time::time();
        // A refused repeat leaves before NextPitch, so it neither climbs a step nor prolongs the
        // climb.
        if (!PassesDelay(now)) return;
        if (dynamicPitch) pitch = NextPitch(now);
        if (engine::AudioSource* own = customAudioSource.get()) {
            if (clip == nullptr) {
                engine::Log::Error("[AudioController]: Audio clip is null");
                return;
            }
            own->setClip(clip);
            own->setVolume(clipVolume * AudioController::GetVolume(audioType));
            own->pitch = pitch;
            own->Play();
            return;
        }
    }
    if (position != nullptr) {
        AudioController::PlaySound(clip, *position, clipVolume, pitch);
    } else {
        AudioController::PlaySound(clip, clipVolume, pitch);
    }
}

bool AudioClipHandler::PassesDelay(float now) {
    // With minDelay 0.5 and a play at 10.0, a call at 10.3 is refused and does not move the time;
    // one at 10.5 passes.
    if (now < lastPlayedTime + minDelay) return false;
    lastPlayedTime = now;
    return true;
}

float AudioClipHandler::NextPitch(float now) {
    // Quick repeats climb a step each; a pause longer than the reset time
    // starts again at the bottom of the range.
    if (now > lastPitchStepTime) {
        currentPitchStep = 0;
    } else if (currentPitchStep < pitchSteps) {
        ++currentPitchStep;  // past the top the range holds its end anyway
    }
    // Holds the deadline for the next quick repeat, not the time of the last step.
    lastPitchStepTime = now + pitchResetTime;
    // With 10 steps the third quick repeat gives 0.3; zero steps would divide by zero, so the top
    // of the range is taken.
    const float t = pitchSteps > 0 ? static_cast<float>(currentPitchStep) / static_cast<float>(pitchSteps) : 1.0f;
    return pitchRange.Lerp(t);
}

std::shared_ptr<TweenCase> AudioClipHandler::DoVolume(float volume, float duration) {
    engine::AudioSource* own = customAudioSource.get();
    if (own == nullptr) {
        engine::Log::Warning("[AudioController]: DoVolume needs the handler's own audio source");
        return nullptr;
    }
    // Two running tweens would both write the source's volume.
    TweenExtensions::KillActive(volumeCase);
    volumeCase = AudioTweenCases::DOVolume(own, volume, duration);
    return volumeCase;
}

void AudioClipHandler::StopPlaying() {
    if (engine::AudioSource* own = customAudioSource.get()) own->Stop();
}

void AudioClipHandler::OnVolumeChanged(AudioType type, float volume) {
    // Without advanced settings Play does not use the own source, so its level is left alone.
    if (type != audioType || !advancedSettings) return;
    if (engine::AudioSource* own = customAudioSource.get()) own->setVolume(clipVolume * volume);
}

}  // namespace Veltrane
