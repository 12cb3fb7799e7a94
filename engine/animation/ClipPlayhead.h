#pragma once

#include <functional>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Ref.h"

namespace engine {

class GameObject;

// Where a clip is on its timeline. Advancing fires the events whose time the
// head reaches: an event at t fires on the step that moves the head from
// before t to t or past it (an event at the start time fires on the first
// step, and on looping clips again as each loop begins); a clip that does not
// loop stops at its end, firing an event placed there once.
class ClipPlayhead {
public:
    void Start(AnimationClip* clip, float time = 0.0f);
    void Stop() { clip_.reset(); }
    AnimationClip* clip() const { return clip_.get(); }
    float time() const { return time_; }
    bool isPlaying() const;
    float normalizedTime() const;

    // Moves the head by `seconds` (negative steps are ignored) and delivers
    // the events passed to `receiver`.
    void Advance(float seconds, GameObject* receiver);

    // Delivers one event: logs when no component on the object handles it.
    static void Deliver(const AnimationEvent& event, GameObject& receiver);

private:
    void FireBetween(float from, float to, bool includeFrom, bool includeTo, GameObject* receiver);

    Ref<AnimationClip> clip_;
    float time_ = 0.0f;
    bool finished_ = false;
    // Nothing has been played yet: an event at the start time still fires.
    bool fresh_ = false;
};

}  // namespace engine
