/*
 * Forwards the preset itself to the environment controller's static call for authoring previews.
 */
#include "game/environment/EnvironmentWeatherPreset.h"

#include "game/environment/EnvironmentController.h"

namespace Veltrane {

void EnvironmentWeatherPreset::ApplyWeatherPreset() { EnvironmentController::ApplyWeatherDev(*this); }

}  // namespace Veltrane
