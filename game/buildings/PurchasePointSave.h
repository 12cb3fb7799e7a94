#pragma once

#include "game/resources/ResourceListSave.h"

namespace Veltrane {

// What has been paid into a purchase point, kept under the chain's id +
// "_purchase_point": the resources sent so far, and whether the purchase
// completed.
class PurchasePointSave : public ResourceListSave {
public:
    static constexpr const char* kKeySuffix = "_purchase_point";

    bool isBought = false;

    void Fields(RecordFields& fields) override {
        ResourceListSave::Fields(fields);
        fields.Field("isBought", isBought);
    }
};

}  // namespace Veltrane
