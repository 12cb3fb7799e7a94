#pragma once

#include "engine/core/Ref.h"

namespace Veltrane {

class BaseWorldBehavior;

// The sub-worlds of a world root (a tent, a cave) and the passages between
// them. For now it only knows its root; the sub-worlds join it later.
class SubworldHandler {
public:
    void Initialise(BaseWorldBehavior& worldBehavior);
    void Unload();

    BaseWorldBehavior* WorldBehavior() const { return worldBehavior.get(); }

private:
    engine::Ref<BaseWorldBehavior> worldBehavior;
};

}  // namespace Veltrane
