#pragma once

#include "engine/core/Ref.h"
#include "game/control/GamepadData.h"
#include "game/control/InputType.h"
#include "game/core/startup/InitModule.h"

namespace Veltrane {

// Start-up module "Control Manager": sets the input type and puts the
// keyboard or gamepad source on the start-up object.
class ControlInitModule : public InitModule {
public:
    using InitModule::InitModule;

    // Set on the asset. The automatic choice is always the joystick.
    bool selectAutomatically = true;
    InputType inputType = InputType::Keyboard;
    engine::Ref<GamepadData> gamepadData;

    std::string ModuleName() const override { return "Control Manager"; }
    void CreateComponent(engine::GameObject& holderObject) override;
};

}  // namespace Veltrane
