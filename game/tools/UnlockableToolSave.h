#pragma once

#include "game/core/save/ISaveObject.h"

namespace Veltrane {

// Whether the player has a gated tool: "unlockableTool_<kind of work>".
class UnlockableToolSave : public ISaveObject {
public:
    bool IsUnlocked = false;

    void Flush() override {}
    void Fields(RecordFields& fields) override { fields.Field("IsUnlocked", IsUnlocked); }
};

}  // namespace Veltrane
