#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Veltrane {

// The player's skins. It comes up with the game scene, before the currencies;
// the skins and their save join it later.
class PlayerSkinsController : public engine::Component {
public:
    static engine::Ref<PlayerSkinsController> instance;

    virtual void Initialise();
    bool IsInitialised() const { return isInitialised; }

    static void Reset();

private:
    bool isInitialised = false;
};

}  // namespace Veltrane
