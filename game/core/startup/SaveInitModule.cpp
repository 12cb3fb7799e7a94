/*
 * Starts the save controller with the module's auto-save choice; the other two arguments are fixed
 * here.
 */
#include "game/core/startup/SaveInitModule.h"

#include "game/core/save/SaveController.h"

namespace Veltrane {

void SaveInitModule::CreateComponent(engine::GameObject& /*holderObject*/) {
    SaveController::Initialise(useAutoSave, false, -1.0f);
}

}  // namespace Veltrane
