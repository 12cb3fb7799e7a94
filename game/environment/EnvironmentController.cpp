#include "game/environment/EnvironmentController.h"

namespace Veltrane {

engine::Ref<EnvironmentController> EnvironmentController::instance;
EnvironmentPresetType EnvironmentController::currentPreset = EnvironmentPresetType::World1;
int EnvironmentController::worldUnloadCount = 0;

void EnvironmentController::Initialise() { instance = this; }

void EnvironmentController::SetPreset(EnvironmentPresetType preset) { currentPreset = preset; }

void EnvironmentController::OnWorldUnloaded() { ++worldUnloadCount; }

void EnvironmentController::Reset() {
    instance.reset();
    currentPreset = EnvironmentPresetType::World1;
    worldUnloadCount = 0;
}

}  // namespace Veltrane
