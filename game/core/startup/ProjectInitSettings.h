#pragma once

#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "game/core/startup/InitModule.h"

namespace Veltrane {

class Initialiser;

// The list of start-up modules, in the order they start. Entries may be
// empty; which modules it holds is scene data.
class ProjectInitSettings : public engine::Asset {
public:
    using engine::Asset::Asset;

    std::vector<engine::Ref<InitModule>> modules;
    const std::vector<engine::Ref<InitModule>>& Modules() const { return modules; }

    // Starts every listed module on the initialiser's object, skipping empty entries.
    void Initialise(Initialiser& initialiser);
};

}  // namespace Veltrane
