/*
 * Loads, saves and deletes the global save by file name, resolving names through Serializer.
 * Loading happens within the call and falls back to a new save, while saving hands encoded bytes
 * to the file writer's queue.
 */
#include "game/Core/Modules/Save Module/DefaultSaveWrapper.h"

#include "engine/platform/Log.h"
#include "game/Core/Modules/Save Module/GlobalSave.h"
#include "game/Core/Modules/Save Module/NrbfReader.h"
#include "game/Core/Modules/Save Module/NrbfWriter.h"
#include "game/Core/Modules/Save Module/SaveFileWriter.h"
#include "game/Core/Modules/Save Module/Serializer.h"

namespace Veltrane {

GlobalSave DefaultSaveWrapper::Load(std::string_view fileName) {
    const auto path = Serializer::PathAtPDP(fileName);
    // A missing file is not an error: a new save is returned without logging.
    if (!Serializer::FileExists(path)) return GlobalSave();
    std::vector<std::uint8_t> bytes;
    std::string error;
    GlobalSave save;
    if (!Serializer::ReadAllBytes(path, bytes, error) || !NrbfReader::Read(bytes, save, error)) {
        engine::Log::Error("[Save Controller]: The save file cannot be read (" + error + "); starting a new save.");
        // A fresh object is returned because the failed read may have partly filled save.
        return GlobalSave();
    }
    return save;
}

void DefaultSaveWrapper::Save(const GlobalSave& save, std::string_view fileName, FailureHandler onFailure) {
    // The save is encoded here, before it is queued.
    SaveFileWriter::Instance().Enqueue(Serializer::PathAtPDP(fileName), NrbfWriter::Write(save), std::move(onFailure));
}

void DefaultSaveWrapper::Delete(std::string_view fileName) { Serializer::DeleteFileAtPDP(fileName); }

}  // namespace Veltrane
