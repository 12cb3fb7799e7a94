#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "game/core/save/ISaveObject.h"

namespace Veltrane {

// One keyed entry of the save file: the key's hash, the record's JSON text as
// last flushed (or as read), and the live record once asked for in this run.
class SavedDataContainer {
public:
    SavedDataContainer() = default;
    SavedDataContainer(std::int32_t hash_, std::unique_ptr<ISaveObject> record)
        : hash(hash_), saveObject(std::move(record)), restored_(true) {}

    std::int32_t hash = 0;
    // Absent for an entry made in this run until its first flush.
    std::optional<std::string> json;
    // The live record; never written to the file.
    std::unique_ptr<ISaveObject> saveObject;

    // The record exists in this run. Stored in the file, cleared on load.
    bool Restored() const { return restored_; }
    void SetRestored(bool restored) { restored_ = restored; }

private:
    bool restored_ = false;
};

}  // namespace Veltrane
