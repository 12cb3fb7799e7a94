#pragma once

#include "engine/core/ObjectTemplate.h"

namespace content {

// The styles of floating text over the world: "Floating", which rises and
// fades with the game's small messages, and "UnlockableTool", the red
// "Required!" with the missing tool's icon.
class FloatingTextTemplates {
public:
    static engine::ObjectTemplate& Floating();
    static engine::ObjectTemplate& UnlockableTool();
};

}  // namespace content
