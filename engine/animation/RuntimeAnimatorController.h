#pragma once

#include "engine/core/Asset.h"

namespace engine {

class AnimationClip;
class AnimatorController;

// What an animator runs: a controller, or a controller with clips replaced.
class RuntimeAnimatorController : public Asset {
public:
    using Asset::Asset;
    virtual const AnimatorController* baseController() const = 0;
    // The clip that plays where the controller names `original`.
    virtual AnimationClip* Resolve(AnimationClip* original) const = 0;
};

}  // namespace engine
