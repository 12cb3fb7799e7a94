#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Veltrane {

// Named save presets: copies of the save file that a developer keeps in the
// "SavePresets" folder, to start the game from a chosen state. Creating and
// loading them belongs to the authoring tools. In the game build both do
// nothing, so nothing can swap a player's save for a preset.
// SaveController::PresetsSave writes the store as a preset of a given name.
class SavePresets {
public:
    static constexpr std::string_view kFolderName = "SavePresets";
    // The longest file name the file systems we run on take.
    static constexpr std::size_t kMaxNameBytes = 255;

    SavePresets() = delete;

    // Empty in the game build.
    static void LoadSave(std::string_view presetName);
    // Empty in the game build.
    static void CreateSave(std::string_view presetName);

    // A name that stays in the presets folder: one path part, not "." or
    // "..", no separator, no control character, at most kMaxNameBytes.
    static bool IsPlainFileName(std::string_view presetName);
    // The preset's file as a name in the data folder ("SavePresets/<name>"),
    // with the presets folder made when missing. Nothing, with the error
    // logged, for a name that is not a plain file name or when the folder
    // cannot be made (or is a link: a preset never leaves the data folder).
    static std::optional<std::string> PrepareFile(std::string_view presetName);
};

}  // namespace Veltrane
