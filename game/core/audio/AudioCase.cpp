/*
 * Plays one clip on one audio source, with optional volume fades and a callback at the end. Play
 * starts a routine on the source that waits for the clip to finish, while a fade is a tween on the
 * source's volume. Both use this object, so the destructor cancels both, and starting a new one
 * first cancels the one before.
 */
#include "game/core/audio/AudioCase.h"

#include <utility>

#include "engine/core/Wait.h"
#include "engine/platform/Log.h"
#include "game/core/audio/AudioController.h"
#include "game/core/tween/AudioTweenCases.h"
#include "game/core/tween/TweenCase.h"
#include "game/core/tween/TweenExtensions.h"

namespace Veltrane {

AudioCase::AudioCase(engine::AudioClip* clip_, engine::AudioSource* source_, AudioType type_, float volume_)
    : clip(clip_), source(source_), type(type_), volume(volume_) {}

AudioCase::~AudioCase() {
    KillFade();
    StopWatching();
}

AudioCase& AudioCase::OnComplete(AudioCallback callback) {
    onAudioEnded = std::move(callback);
    return *this;
}

void AudioCase::Play() {
    engine::AudioSource* own = source.get();
    if (own == nullptr) {
        engine::Log::Error("[AudioCase]: the audio source is gone");
        return;
    }
    if (!clip) {
        engine::Log::Error("[AudioController]: Audio clip is null");
        return;
    }
    own->setClip(clip.get());
    own->setVolume(PlayingVolume());
    own->Play();
    // Drops the watch of an earlier Play; otherwise both would wait for this playback and the
    // callback would run twice.
    StopWatching();
    endWatch = own->StartRoutine(OnAudioEnded());
}

void AudioCase::Stop() {
    KillFade();
    if (engine::AudioSource* own = source.get()) own->Stop();
}

// Changes only the volume and does not start the clip. Play sets the full volume, so it has to be
// called before FadeIn, not after.
std::shared_ptr<TweenCase> AudioCase::FadeIn(float duration) {
    engine::AudioSource* own = source.get();
    if (own == nullptr) return nullptr;
    KillFade();
    own->setVolume(0.0f);
    fadeCase = AudioTweenCases::DOVolume(own, PlayingVolume(), duration);
    return fadeCase;
}

std::shared_ptr<TweenCase> AudioCase::FadeOut(float duration) {
    engine::AudioSource* own = source.get();
    if (own == nullptr) return nullptr;
    KillFade();
    fadeCase = AudioTweenCases::DOVolume(own, 0.0f, duration);
    // A killed fade runs no callback, so a case destroyed mid-fade is never reached.
    fadeCase->OnComplete([this] {
        fadeCase.reset();
        if (engine::AudioSource* playing = source.get()) playing->Stop();
    });
    return fadeCase;
}

bool AudioCase::IsPlaying() const { return source && source->isPlaying(); }

engine::Routine AudioCase::OnAudioEnded() {
    // A paused clip has not ended; a source that is gone takes this routine with it.
    co_await engine::Wait::Until([this] { return !source || (!source->isPlaying() && !source->isPaused()); });
    // Cleared before the callback runs: if the callback calls Play, StopWatching must not stop the
    // routine it is running in, and the new watch must not be wiped afterwards.
    endWatch = {};
    // A copy: the callback may replace itself or play the case again.
    if (AudioCallback callback = onAudioEnded) callback();
}

void AudioCase::StopWatching() {
    if (!endWatch) return;
    // The routine runs on the source, so once the source is gone only the handle is left to clear.
    if (engine::AudioSource* own = source.get()) own->StopRoutine(endWatch);
    endWatch = {};
}

void AudioCase::KillFade() {
    TweenExtensions::KillActive(fadeCase);
    fadeCase.reset();
}

// The case's own volume scaled by that of its audio type: 0.5 with a type volume of 0.8 plays at
// 0.4.
float AudioCase::PlayingVolume() const { return volume * AudioController::GetVolume(type); }

}  // namespace Veltrane
