/*
 * Turns the save file into a root record and back, and holds no state of its own. Loading checks
 * the path, the size and the bytes in that order, and whatever fails, the caller still gets a
 * usable empty record. Saving hands finished bytes to the shared writer's queue, so a caller does
 * not wait for the disk.
 */
#include "game/core/save/DefaultSaveWrapper.h"

#include "engine/platform/Log.h"
#include "engine/platform/UnreadableFile.h"
#include "engine/text/QuotedText.h"
#include "game/core/save/GlobalSave.h"
#include "game/core/save/NrbfReader.h"
#include "game/core/save/NrbfWriter.h"
#include "game/core/save/SaveFileWriter.h"
#include "game/core/save/Serializer.h"

namespace Veltrane {

GlobalSave DefaultSaveWrapper::Load(std::string_view fileName) {
    const auto path = Serializer::PathAtPDP(fileName);
    std::error_code statusError;
    const auto status = std::filesystem::status(path, statusError);
    // A first run ends here without a log line, since having no file yet is normal.
    if (!std::filesystem::exists(status)) return GlobalSave();
    if (!std::filesystem::is_regular_file(status)) {
        engine::Log::Error("[Save Controller]: The save file cannot be read (" +
                           engine::QuotedText::Escaped(path.string()) +
                           " is not a regular file); starting a new save.");
        return GlobalSave();
    }
    std::vector<std::uint8_t> bytes;
    std::string error;
    GlobalSave save;
    std::error_code sizeError;
    const std::uintmax_t size = std::filesystem::file_size(path, sizeError);
    // Exactly 67108864 bytes is still accepted; one byte more is refused. When the size cannot be
    // found, the read below decides.
    const bool tooLarge = !sizeError && size > kMaxFileBytes;
    if (tooLarge)
        error = std::to_string(size) + " bytes, more than a save file can be (" + std::to_string(kMaxFileBytes) + ")";
    // The order matters: an oversized file is never loaded into memory, and `error` keeps the
    // reason of the step that failed.
    if (tooLarge || !Serializer::ReadAllBytes(path, bytes, error) || !NrbfReader::Read(bytes, save, error)) {
        // The fresh start's first save would replace the file: it is moved
        // aside first, for a person or a later version to recover.
        std::string moveError;
        const auto aside = engine::UnreadableFile::SetAside(path, engine::UnreadableFile::Aside::Move,
                                                            kUnreadableCopiesKept, moveError);
        // Paths and reasons name outside files: escaped, so that no name can forge a log line.
        const std::string kept = aside
            ? "; it is kept as " + engine::QuotedText::Escaped(aside->string())
            : "; it could not be moved aside (" + engine::QuotedText::Escaped(moveError) + ") and will be replaced";
        engine::Log::Error("[Save Controller]: The save file cannot be read (" + engine::QuotedText::Escaped(error) +
                           ")" + kept + "; starting a new save.");
        // A new record, not `save`, which the reader may already have partly filled.
        return GlobalSave();
    }
    return save;
}

void DefaultSaveWrapper::Save(const GlobalSave& save, std::string_view fileName, FailureHandler onFailure) {
    // The bytes are made before the call to Enqueue, so later changes to the record cannot reach
    // this write.
    SaveFileWriter::Instance().Enqueue(Serializer::PathAtPDP(fileName), NrbfWriter::Write(save), std::move(onFailure));
}

void DefaultSaveWrapper::Delete(std::string_view fileName) { Serializer::DeleteFileAtPDP(fileName); }

}  // namespace Veltrane
