#pragma once

#include "engine/core/Ref.h"

namespace Veltrane {

class BaseWorldBehavior;

// The workers' task list of one world or sub-world, made when the world
// initialises. The tasks join it later.
class TaskHandler {
public:
    void Initialise(BaseWorldBehavior& world);
    void Unload();

    bool IsInitialised() const { return isInitialised; }

private:
    engine::Ref<BaseWorldBehavior> world;
    bool isInitialised = false;
};

}  // namespace Veltrane
