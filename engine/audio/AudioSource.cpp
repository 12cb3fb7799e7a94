/*
 * Keeps a play head in seconds and moves it by pitch, without producing sound itself. Enabling
 * registers the source with AudioSystem, which then calls Advance; disabling stops it and
 * unregisters it.
 */
#include "engine/audio/AudioSource.h"

#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/math/Maths.h"
#include "engine/platform/Log.h"

namespace engine {

void AudioSource::Play() {
    if (clip_.get() == nullptr) {
        Log::Warning("[Audio]: " + (gameObject() != nullptr ? gameObject()->name() : std::string("a source")) +
                     " has no clip to play");
        return;
    }
    playing_ = true;
    paused_ = false;
    // A negative pitch plays backwards, so the head starts at the clip's end.
    time_ = pitch < 0.0f ? clip_->length() : 0.0f;
}

void AudioSource::Stop() {
    playing_ = false;
    paused_ = false;
    time_ = 0.0f;
}

void AudioSource::Pause() {
    if (playing_) paused_ = true;
}

void AudioSource::UnPause() { paused_ = false; }

void AudioSource::setTime(float seconds) {
    const float length = clip_ ? clip_->length() : 0.0f;
    // NaN is caught first because clamping by comparison need not remove it.
    time_ = std::isnan(seconds) ? 0.0f : Maths::Clamp(seconds, 0.0f, length);
}

void AudioSource::setVolume(float v) { volume_ = std::isnan(v) ? 0.0f : Maths::Clamp01(v); }

void AudioSource::Advance(float seconds) {
    if (!isPlaying()) return;
    AudioClip* c = clip_.get();
    if (c == nullptr || c->length() <= 0.0f) {
        Stop();
        return;
    }
    const float length = c->length();
    time_ += pitch * seconds;
    if (time_ >= 0.0f && time_ < length) return;
    if (!loop) {
        Stop();
        return;
    }
    // Wraps either way and keeps the overshoot: with a length of 2, 2.5 becomes 0.5. fmod keeps
    // the sign, so -0.5 stays -0.5 and the next line makes it 1.5.
    time_ = std::fmod(time_, length);
    if (time_ < 0.0f) time_ += length;
}

void AudioSource::OnEngineEnable() {
    if (Engine* engine = Engine::TryCurrent()) engine->GetSystem<AudioSystem>().Register(*this);
    if (playOnAwake && clip_) Play();
}

void AudioSource::OnEngineDisable() {
    Stop();
    if (Engine* engine = Engine::TryCurrent()) engine->GetSystem<AudioSystem>().Unregister(*this);
}

}  // namespace engine
