/*
 * Looks a preset up by a linear search that skips empty entries, so callers must handle null.
 */
#include "game/environment/EnvironmentPresetsDatabase.h"

namespace Veltrane {

EnvironmentPreset* EnvironmentPresetsDatabase::GetPreset(EnvironmentPresetType type) const {
    for (const auto& preset : presets)
        if (preset && preset->type == type) return preset.get();
    return nullptr;
}

}  // namespace Veltrane
