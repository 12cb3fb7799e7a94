/*
 * Starts the save controller with the module's auto-save setting; the holder object is not used.
 */
#include "game/Core/Modules/Initialiser/SaveInitModule.h"

#include "game/Core/Modules/Save Module/SaveController.h"

namespace Veltrane {

void SaveInitModule::CreateComponent(engine::GameObject& /*holderObject*/) {
    SaveController::Initialise(useAutoSave, false, -1.0f);
}

}  // namespace Veltrane
