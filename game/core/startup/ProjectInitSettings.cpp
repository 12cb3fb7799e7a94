#include "game/core/startup/ProjectInitSettings.h"

#include "game/core/startup/Initialiser.h"

namespace Veltrane {

void ProjectInitSettings::Initialise(Initialiser& initialiser) {
    // A copy: a module may not change the list we walk.
    const std::vector<engine::Ref<InitModule>> list = modules;
    for (const engine::Ref<InitModule>& module : list)
        if (module) module->CreateComponent(*initialiser.gameObject());
}

}  // namespace Veltrane
