/*
 * Starts haptics, switching verbose logging on beforehand when asked, so that it already applies
 * during initialisation.
 */
#include "game/Core/Extra Components/Haptic/HapticInitModule.h"

#include "game/Core/Extra Components/Haptic/Haptic.h"

namespace Veltrane {

void HapticInitModule::CreateComponent(engine::GameObject& /*holderObject*/) {
    if (verboseLogging) Haptic::EnableVerboseLogging();
    Haptic::Initialise();
}

}  // namespace Veltrane
