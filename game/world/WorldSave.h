#pragma once

#include "game/core/save/ISaveObject.h"

namespace Veltrane {

// The record of one world, under the world's save name. `IsFirstEnter` turns
// true once the world's first entry has been handled, and never back.
class WorldSave : public ISaveObject {
public:
    bool IsFirstEnter = false;

    void Flush() override {}
    void Fields(RecordFields& fields) override { fields.Field("IsFirstEnter", IsFirstEnter); }
};

}  // namespace Veltrane
