#pragma once

#include "game/core/save/SimpleIntSave.h"

namespace Veltrane {

// A construction point's progress, kept under the chain's id +
// "_building_point": the hits made (`value`) and whether construction
// completed.
class ConstructingPointSave : public SimpleIntSave {
public:
    static constexpr const char* kKeySuffix = "_building_point";

    bool isBought = false;

    void Fields(RecordFields& fields) override {
        SimpleIntSave::Fields(fields);
        fields.Field("isBought", isBought);
    }
};

}  // namespace Veltrane
