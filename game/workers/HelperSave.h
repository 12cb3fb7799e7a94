#pragma once

#include "game/core/save/ISaveObject.h"

namespace Veltrane {

// Whether a worker has been unlocked, kept under "helper_" + its id.
class HelperSave : public ISaveObject {
public:
    static constexpr const char* kKeyPrefix = "helper_";

    bool IsOpened = false;

    void Flush() override {}
    void Fields(RecordFields& fields) override { fields.Field("IsOpened", IsOpened); }
};

}  // namespace Veltrane
