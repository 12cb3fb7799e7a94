#pragma once

#include "game/core/save/ISaveObject.h"

namespace Veltrane {

// Whether a chest was opened, under the chest's (or its spawner's) save id.
// Unlocking is not kept: a chest unlocked but left shut is locked again on the
// next start.
class ChestSave : public ISaveObject {
public:
    bool IsOpened = false;

    void Flush() override {}
    void Fields(RecordFields& fields) override { fields.Field("IsOpened", IsOpened); }
};

}  // namespace Veltrane
