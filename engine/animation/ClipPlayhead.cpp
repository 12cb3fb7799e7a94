#include "engine/animation/ClipPlayhead.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {
// A clip so short that one step would loop it this often is not worth more.
constexpr int kMaxLoopsPerStep = 64;
}  // namespace

void ClipPlayhead::Start(AnimationClip* clip, float time) {
    clip_ = clip;
    time_ = time < 0.0f ? 0.0f : time;
    finished_ = false;
    fresh_ = true;
}

bool ClipPlayhead::isPlaying() const { return clip_ && !finished_; }

float ClipPlayhead::normalizedTime() const {
    AnimationClip* c = clip_.get();
    return c != nullptr && c->length() > 0.0f ? time_ / c->length() : 0.0f;
}

void ClipPlayhead::Deliver(const AnimationEvent& event, GameObject& receiver) {
    const AnimationEvent* outer = AnimationEvent::Current();
    AnimationEvent::SetCurrent(&event);
    const bool handled = receiver.SendMessage(event.functionName);
    AnimationEvent::SetCurrent(outer);
    if (!handled)
        Log::Error("[Animation]: no component on '" + receiver.name() + "' handles the animation event '" +
                   event.functionName + "'");
}

void ClipPlayhead::FireBetween(float from, float to, bool includeFrom, bool includeTo, GameObject* receiver) {
    AnimationClip* c = clip_.get();
    if (c == nullptr || receiver == nullptr) return;
    // A copy: a handler may change the clip's events.
    std::vector<AnimationEvent> events = c->events();
    Ref<GameObject> alive(receiver);
    for (const AnimationEvent& e : events) {
        const bool reached = (includeFrom ? e.time >= from : e.time > from) && (includeTo ? e.time <= to : e.time < to);
        if (reached && alive) Deliver(e, *receiver);
    }
}

void ClipPlayhead::Advance(float seconds, GameObject* receiver) {
    AnimationClip* c = clip_.get();
    if (c == nullptr || finished_ || !(seconds > 0.0f)) return;
    const float length = c->length();
    float target = time_ + seconds;
    bool fromStart = fresh_;
    fresh_ = false;
    if (!c->isLooping() || length <= 0.0f) {
        const bool ends = target >= length;
        if (ends) target = length;
        FireBetween(time_, target, fromStart, true, receiver);
        time_ = target;
        finished_ = ends;
        return;
    }
    // An event at the very end of a looping clip is the same moment as one at
    // its start: it fires once, as the next loop begins.
    int loops = 0;
    while (target >= length && loops++ < kMaxLoopsPerStep) {
        FireBetween(time_, length, fromStart, false, receiver);
        time_ = 0.0f;
        target -= length;
        fromStart = true;
    }
    if (target >= length) target = 0.0f;
    FireBetween(time_, target, fromStart, true, receiver);
    time_ = target;
}

}  // namespace engine
