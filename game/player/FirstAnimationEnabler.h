#pragma once

#include <string>

#include "engine/core/Component.h"

namespace Veltrane {

// Plays the player's wake-up animation the first time its object starts, once
// per id for the life of the save file. Movement input is held for the
// length of the animation.
class FirstAnimationEnabler : public engine::Component {
public:
    static constexpr const char* kSavePrefix = "FirstAnimation";
    static constexpr float kMovementLockSeconds = 3.0f;

    std::string id;

protected:
    void OnFirstFrame() override;
};

}  // namespace Veltrane
