#pragma once

#include <string_view>

namespace Veltrane {

// Named save presets: copies of the save file that a developer keeps in the
// "SavePresets" folder, to start the game from a chosen state. Creating and
// loading them belongs to the authoring tools. In the game build both do
// nothing, so nothing can swap a player's save for a preset.
// SaveController::PresetsSave writes the store under a given file name.
class SavePresets {
public:
    static constexpr std::string_view kFolderName = "SavePresets";

    SavePresets() = delete;

    // Empty in the game build.
    static void LoadSave(std::string_view presetName);
    // Empty in the game build.
    static void CreateSave(std::string_view presetName);
};

}  // namespace Veltrane
