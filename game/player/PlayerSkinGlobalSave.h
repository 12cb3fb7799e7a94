#pragma once

#include <string>

#include "game/core/save/ISaveObject.h"

namespace Veltrane {

// The record "playerSkins": the id of the skin the player wears.
class PlayerSkinGlobalSave : public ISaveObject {
public:
    std::string SelectedSkinID;

    void Flush() override {}
    void Fields(RecordFields& fields) override { fields.Field("SelectedSkinID", SelectedSkinID); }
};

}  // namespace Veltrane
