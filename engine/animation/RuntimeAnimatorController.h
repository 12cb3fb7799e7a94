#pragma once

#include <cstdint>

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
    // Changes whenever what Resolve answers may have changed, so that
    // animators know when to look at the clips they play again.
    virtual uint64_t overridesRevision() const { return 0; }
};

}  // namespace engine
