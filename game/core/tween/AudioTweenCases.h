/*
 * Animates a source's volume without a handwritten case class: VolumeAccess says how to read and
 * write the value, and AccessorTweenCase makes a tween case from it.
 */
#pragma once

#include <memory>

#include "engine/audio/AudioSource.h"
#include "game/core/tween/TweenCase.h"
#include "game/core/tween/TweenCaseFunction.h"
#include "game/core/tween/UpdateMethod.h"

namespace Veltrane {

// One-call animation of a sound source's volume.
class AudioTweenCases {
public:
    static std::shared_ptr<TweenCase> DOVolume(engine::AudioSource* tweenObject, float resultValue, float time,
                                               float delay = 0.0f, bool unscaledTime = false,
                                               UpdateMethod tweenType = UpdateMethod::Update);

    // Get and Set must stay on the same property, or the value read would not belong to the one
    // being written.
    struct VolumeAccess {
        static float Get(const engine::AudioSource& s) { return s.volume(); }
        static void Set(engine::AudioSource& s, float v) { s.setVolume(v); }
    };
    using Volume = AccessorTweenCase<engine::AudioSource, float, VolumeAccess>;
};

}  // namespace Veltrane
