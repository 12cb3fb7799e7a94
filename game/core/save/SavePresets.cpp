#include "game/core/save/SavePresets.h"

namespace Veltrane {

void SavePresets::LoadSave(std::string_view /*presetName*/) {}

void SavePresets::CreateSave(std::string_view /*presetName*/) {}

}  // namespace Veltrane
