#pragma once

#include <string>
#include <vector>

#include "engine/animation/AnimationEvent.h"
#include "engine/core/Asset.h"

namespace engine {

// A clip's timeline: a length, whether it loops, and its events.
class AnimationClip : public Asset {
public:
    AnimationClip() = default;
    explicit AnimationClip(std::string name, float length = 1.0f, bool loop = false)
        : Asset(std::move(name)), length_(length > 0 ? length : 0), loop_(loop) {}

    float length() const { return length_; }
    bool isLooping() const { return loop_; }
    void setLooping(bool loop) { loop_ = loop; }
    // Kept sorted by time.
    void AddEvent(AnimationEvent event);
    const std::vector<AnimationEvent>& events() const { return events_; }

private:
    float length_ = 1.0f;
    bool loop_ = false;
    std::vector<AnimationEvent> events_;
};

}  // namespace engine
