#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/animation/AnimatorController.h"
#include "engine/core/Ref.h"

namespace engine {

// A controller whose clips are replaced by name: the slot is the name of the
// clip the base controller uses. A state that is playing when its clip is
// replaced restarts with the new clip at its animator's next step.
class AnimatorOverrideController : public RuntimeAnimatorController {
public:
    explicit AnimatorOverrideController(const RuntimeAnimatorController* base = nullptr);

    const RuntimeAnimatorController* runtimeAnimatorController() const { return base_.get(); }
    void setRuntimeAnimatorController(const RuntimeAnimatorController* base);

    // An unknown slot name is logged and ignored; null puts the original back.
    void SetClip(std::string_view originalName, AnimationClip* clip);
    AnimationClip* GetClip(std::string_view originalName) const;
    int overridesCount() const { return static_cast<int>(overrides_.size()); }

    const AnimatorController* baseController() const override;
    AnimationClip* Resolve(AnimationClip* original) const override;
    uint64_t overridesRevision() const override;

private:
    bool HasSlot(std::string_view name) const;

    Ref<RuntimeAnimatorController> base_;
    std::unordered_map<std::string, Ref<AnimationClip>> overrides_;
    uint64_t revision_ = 0;
};

}  // namespace engine
