#pragma once

#include <vector>

#include "game/core/currencies/CurrencyType.h"
#include "game/core/save/ISaveObject.h"

namespace Veltrane {

// The kinds that ever entered a storage building, in order of first arrival,
// kept under the building's id alone. Its record of kinds only grows.
class ResourcesSave : public ISaveObject {
public:
    // The saved form of the list.
    std::vector<CurrencyType> saveCost;
    std::vector<CurrencyType> Resources;

    void Init() { Resources = saveCost; }
    void Flush() override { saveCost = Resources; }
    void Fields(RecordFields& fields) override { fields.Field("saveCost", saveCost); }
};

}  // namespace Veltrane
