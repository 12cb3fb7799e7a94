/*
 * Chooses the input type at start-up, hands it to Control and adds a gamepad source for Gamepad or
 * a keyboard source for the other types.
 */
#include "game/control/ControlInitModule.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "game/control/Control.h"
#include "game/control/ControlUtils.h"
#include "game/control/GamepadControl.h"
#include "game/control/KeyboardControl.h"

namespace Veltrane {

void ControlInitModule::CreateComponent(engine::GameObject& holderObject) {
    if (selectAutomatically) inputType = ControlUtils::GetCurrentInputType();
    // Must come first: GamepadControl's Initialise reads the type from Control.
    Control::Initialise(inputType, gamepadData.get());
    if (inputType == InputType::Gamepad)
        holderObject.AddComponent<GamepadControl>()->Initialise();
    else
        holderObject.AddComponent<KeyboardControl>()->Initialise();
    engine::Log::Info(std::string("[Control]: input type ") + ToString(inputType));
}

}  // namespace Veltrane
