#include "game/navigation/NavigationHelper.h"

#include "engine/core/ResetRegistry.h"

namespace Veltrane {

engine::Ref<NavigationHelper> NavigationHelper::instance;
int NavigationHelper::unloadCount = 0;

void NavigationHelper::Initialise() {
    instance = this;
    isInitialised = true;
}

void NavigationHelper::Unload() { ++unloadCount; }

void NavigationHelper::Reset() {
    instance.reset();
    unloadCount = 0;
}

namespace {

const engine::ResetHook kResetHook{"NavigationHelper", &NavigationHelper::Reset};

}  // namespace

}  // namespace Veltrane
