#pragma once

#include "game/core/startup/InitModule.h"

namespace Veltrane {

// Start-up module "Haptic": brings the vibration service up.
class HapticInitModule : public InitModule {
public:
    using InitModule::InitModule;

    bool verboseLogging = false;

    std::string ModuleName() const override { return "Haptic"; }
    void CreateComponent(engine::GameObject& holderObject) override;
};

}  // namespace Veltrane
