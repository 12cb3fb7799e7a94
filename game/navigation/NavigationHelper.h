#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Veltrane {

// The guidance pointers that lead the player to a mission's target. It comes
// up with the game scene and drops its pointers when a world unloads; the
// pointers themselves join it later.
class NavigationHelper : public engine::Component {
public:
    static engine::Ref<NavigationHelper> instance;

    virtual void Initialise();
    bool IsInitialised() const { return isInitialised; }

    static void Unload();
    static int UnloadCount() { return unloadCount; }

    static void Reset();

private:
    bool isInitialised = false;
    static int unloadCount;
};

}  // namespace Veltrane
