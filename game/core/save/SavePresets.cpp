/*
 * Checks a preset name before it touches the disk, then makes and inspects the presets folder, and
 * hands back a relative file name. A refusal at either step is logged and gives an empty result.
 * No preset is opened or written here.
 */
#include "game/core/save/SavePresets.h"

#include <filesystem>
#include <system_error>

#include "engine/platform/Log.h"
#include "engine/text/QuotedText.h"
#include "game/core/save/Serializer.h"

namespace Veltrane {

void SavePresets::LoadSave(std::string_view /*presetName*/) {}

void SavePresets::CreateSave(std::string_view /*presetName*/) {}

bool SavePresets::IsPlainFileName(std::string_view presetName) {
    if (presetName.empty() || presetName.size() > kMaxNameBytes) return false;
    if (presetName == "." || presetName == "..") return false;
    for (char c : presetName) {
        // Plain char may be signed: byte 0xC3 of a UTF-8 letter would read as -61, fall below 0x20
        // and be refused.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || byte < 0x20 || byte == 0x7F) return false;
    }
    return true;
}

std::optional<std::string> SavePresets::PrepareFile(std::string_view presetName) {
    if (!IsPlainFileName(presetName)) {
        engine::Log::Error("[Save Controller]: a save preset's name must be a plain file name, not " +
                           engine::QuotedText::Of(presetName) + "; the preset is not written");
        return std::nullopt;
    }
    const std::filesystem::path folder = Serializer::PathAtPDP(kFolderName);
    std::error_code error;
    // An existing folder is no error here; the next call overwrites `error`, so the status check
    // decides.
    std::filesystem::create_directory(folder, error);
    // Does not follow links, so a link to a folder fails is_directory.
    const std::filesystem::file_status status = std::filesystem::symlink_status(folder, error);
    if (error || !std::filesystem::is_directory(status)) {
        engine::Log::Error("[Save Controller]: the save presets folder " +
                           engine::QuotedText::Escaped(folder.string()) +
                           " is not a folder of its own; the preset is not written");
        return std::nullopt;
    }
    return std::string(kFolderName) + "/" + std::string(presetName);
}

}  // namespace Veltrane
