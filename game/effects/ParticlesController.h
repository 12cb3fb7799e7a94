#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Veltrane {

// The pooled particle effects of the game scene. It comes up with the game
// scene and lets go of every playing effect when a world unloads; the effects
// themselves join it later.
class ParticlesController : public engine::Component {
public:
    static engine::Ref<ParticlesController> instance;

    virtual void Initialise();
    bool IsInitialised() const { return isInitialised; }

    // Stops every effect that is still playing (world unload).
    static void Clear();
    static int ClearCount() { return clearCount; }

    static void Reset();

private:
    bool isInitialised = false;
    static int clearCount;
};

}  // namespace Veltrane
