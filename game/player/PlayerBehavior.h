#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Veltrane {

// The player character's own component, on the root of the player template.
// The world spawns the player, initialises it and unloads it with the world;
// movement, health, hitting and picking join it later.
class PlayerBehavior : public engine::Component {
public:
    void Initialise();
    void Unload();
    bool IsInitialised() const { return isInitialised; }

private:
    bool isInitialised = false;
};

}  // namespace Veltrane
