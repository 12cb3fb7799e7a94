#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace Veltrane {

class TweenCase;

// A tutorial arrow over a target in the world: it pops in when activated and
// shrinks away when disabled.
class TutorialArrowBehaviour : public engine::Component {
public:
    static constexpr float kShowDuration = 0.4f;
    static constexpr float kHideDuration = 0.2f;

    void Activate();
    // The object goes inactive once it has shrunk.
    void Disable();

private:
    std::shared_ptr<TweenCase> scaleCase;
};

}  // namespace Veltrane
