#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/buildings/AnimationForUnlockable.h"
#include "game/core/utils/DuoFloat.h"

namespace engine {
class Transform;
}

namespace Veltrane {

// Opening by scale: what appears grows from nothing back to its size, what
// goes shrinks to nothing, each after its own random delay.
class ScaleAnimationForUnlockable : public AnimationForUnlockable {
public:
    // Set on the component.
    bool apearAnimation = false;
    std::vector<engine::Ref<engine::Transform>> objectsToAppear;
    bool hideAnimation = false;
    std::vector<engine::Ref<engine::Transform>> objectsToHide;
    float scaleDuration = 0.3f;
    DuoFloat radomDelay{0.0f, 0.2f};

    // The scale time plus the longest delay.
    float TotalAnimationDuration() const override { return scaleDuration + radomDelay.Max(); }
    void RunUnlockedAnimation() override;
};

}  // namespace Veltrane
