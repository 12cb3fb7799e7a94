#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/ClipPlayhead.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

// A simple player of named clips (one at a time), advanced by the frame
// loop's animation step. Events go to the components of its object.
class Animation : public Component {
public:
    // The first clip added is the default one.
    void AddClip(AnimationClip* clip);
    AnimationClip* clip() const { return clips_.empty() ? nullptr : clips_.front().get(); }
    bool playAutomatically = true;

    // The default clip when no name is given; false (and a log line) for an
    // unknown one.
    bool Play(std::string_view clipName = {});
    void Stop() { head_.Stop(); }
    bool isPlaying() const { return head_.isPlaying(); }
    bool IsPlaying(std::string_view clipName) const;

    void Advance(float deltaTime);

protected:
    void OnEngineEnable() override;
    void OnEngineDisable() override;

private:
    std::vector<Ref<AnimationClip>> clips_;
    ClipPlayhead head_;
};

}  // namespace engine
