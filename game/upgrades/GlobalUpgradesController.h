#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Veltrane {

// The upgrades bought with resources that raise the player's abilities for
// every world. For now it only comes up with the game scene; the upgrades
// themselves join it later.
class GlobalUpgradesController : public engine::Component {
public:
    static engine::Ref<GlobalUpgradesController> instance;

    virtual void Initialise();
    bool IsInitialised() const { return isInitialised; }

    static void Reset();

private:
    bool isInitialised = false;
};

}  // namespace Veltrane
