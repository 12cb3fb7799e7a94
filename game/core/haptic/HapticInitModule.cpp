/*
 * Turns verbose logging on before Initialise, so the start-up itself runs with it.
 */
#include "game/core/haptic/HapticInitModule.h"

#include "game/core/haptic/Haptic.h"

namespace Veltrane {

void HapticInitModule::CreateComponent(engine::GameObject& /*holderObject*/) {
    if (verboseLogging) Haptic::EnableVerboseLogging();
    Haptic::Initialise();
}

}  // namespace Veltrane
