#pragma once

#include <cstdint>

#include "game/core/save/ISaveObject.h"

namespace Veltrane {

// The saved position of a global upgrade in its list of stages.
class UpgradeSavableObject : public ISaveObject {
public:
    std::int32_t upgradeIndex = 0;

    std::int32_t UpgradeLevel() const { return upgradeIndex; }
    void SetUpgradeLevel(std::int32_t index) { upgradeIndex = index; }

    void Flush() override {}
    void Fields(RecordFields& fields) override { fields.Field("upgradeIndex", upgradeIndex); }
};

}  // namespace Veltrane
