/*
 * Maps a save file name to a path in the data folder and moves the root record between that file
 * and memory. Loading checks the path, reads all the bytes and parses them, and a failure at any
 * of these steps ends in a new empty record. Saving turns the record into bytes first and then
 * queues them, so the worker never touches the live record.
 */
#include "game/core/save/DefaultSaveWrapper.h"

#include "engine/platform/Log.h"
#include "game/core/save/GlobalSave.h"
#include "game/core/save/NrbfReader.h"
#include "game/core/save/NrbfWriter.h"
#include "game/core/save/SaveFileWriter.h"
#include "game/core/save/Serializer.h"

namespace Veltrane {

GlobalSave DefaultSaveWrapper::Load(std::string_view fileName) {
    const auto path = Serializer::PathAtPDP(fileName);
    std::error_code statusError;
    // The overload with an error code does not throw on a failed query.
    const auto status = std::filesystem::status(path, statusError);
    if (!std::filesystem::exists(status)) return GlobalSave();
    if (!std::filesystem::is_regular_file(status)) {
        engine::Log::Error("[Save Controller]: The save file cannot be read (" + path.string() +
                           " is not a regular file); starting a new save.");
        return GlobalSave();
    }
    std::vector<std::uint8_t> bytes;
    std::string error;
    GlobalSave save;
    // Parsing runs only if the read succeeded, so the error text belongs to the step that failed.
    if (!Serializer::ReadAllBytes(path, bytes, error) || !NrbfReader::Read(bytes, save, error)) {
        engine::Log::Error("[Save Controller]: The save file cannot be read (" + error + "); starting a new save.");
        return GlobalSave();
    }
    return save;
}

void DefaultSaveWrapper::Save(const GlobalSave& save, std::string_view fileName, FailureHandler onFailure) {
    SaveFileWriter::Instance().Enqueue(Serializer::PathAtPDP(fileName), NrbfWriter::Write(save), std::move(onFailure));
}

void DefaultSaveWrapper::Delete(std::string_view fileName) { Serializer::DeleteFileAtPDP(fileName); }

}  // namespace Veltrane
