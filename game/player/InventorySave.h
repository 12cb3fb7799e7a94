#pragma once

#include "game/core/save/ISaveObject.h"

namespace Veltrane {

// The inventory's own record, "inventorySave". Nothing reads or sets the
// flag yet; the record is made on first use and kept in the save file.
class InventorySave : public ISaveObject {
public:
    static constexpr const char* kSaveKey = "inventorySave";

    bool TutorialShown = false;

    void Flush() override {}
    void Fields(RecordFields& fields) override { fields.Field("TutorialShown", TutorialShown); }
};

}  // namespace Veltrane
