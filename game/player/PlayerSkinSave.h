#pragma once

#include "game/core/save/ISaveObject.h"

namespace Veltrane {

// One skin's record, kept under the skin's id: whether it is unlocked.
class PlayerSkinSave : public ISaveObject {
public:
    bool IsUnlocked = false;

    void Flush() override {}
    void Fields(RecordFields& fields) override { fields.Field("IsUnlocked", IsUnlocked); }
};

}  // namespace Veltrane
