#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Veltrane {

// The floating texts over the world ("+5", "FULL!"). It comes up with the
// game scene and takes back every text in flight when a world unloads; the
// text styles join it later.
class FloatingTextController : public engine::Component {
public:
    static engine::Ref<FloatingTextController> instance;

    // The spelling is the controller's own.
    virtual void Inititalise();
    bool IsInitialised() const { return isInitialised; }

    // Returns every text in flight to its pool, so none is left frozen on
    // screen once the tweens that move them are gone.
    static void Unload();
    static int UnloadCount() { return unloadCount; }

    static void Reset();

private:
    bool isInitialised = false;
    static int unloadCount;
};

}  // namespace Veltrane
