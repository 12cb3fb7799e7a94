#pragma once

#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "game/environment/EnvironmentPreset.h"

namespace Veltrane {

// Every place's preset.
class EnvironmentPresetsDatabase : public engine::Asset {
public:
    using engine::Asset::Asset;

    std::vector<engine::Ref<EnvironmentPreset>> presets;

    // The first preset of that type in list order; none when there is none.
    EnvironmentPreset* GetPreset(EnvironmentPresetType type) const;
};

}  // namespace Veltrane
