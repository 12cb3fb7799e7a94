#pragma once

#include "game/core/save/ISaveObject.h"

namespace Veltrane {

// Whether the fixed spot of a digging spawn point was dug, under the point's
// save id.
class DiggingPointSave : public ISaveObject {
public:
    bool IsCollected = false;

    void Flush() override {}
    void Fields(RecordFields& fields) override { fields.Field("IsCollected", IsCollected); }
};

}  // namespace Veltrane
