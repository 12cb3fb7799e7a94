#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/audio/AudioType.h"

namespace Veltrane {

// One pooled source of the sound service and what it was last asked to play.
class AudioSourceCase {
public:
    AudioSourceCase() = default;
    AudioSourceCase(engine::AudioSource* source, engine::GameObject* object)
        : audioSource(source), gameObject(object) {}

    engine::Ref<engine::AudioSource> audioSource;
    AudioType audioType = AudioType::Sound;
    // The clip's own share of its channel's volume.
    float clipVolume = 1.0f;
    engine::Ref<engine::GameObject> gameObject;

    // A source whose object is gone plays nothing.
    bool IsPlaying() const { return audioSource && audioSource->isPlaying(); }
    bool IsAlive() const { return static_cast<bool>(audioSource); }
};

}  // namespace Veltrane
