#pragma once

#include "engine/core/Asset.h"

namespace Veltrane {

// The enemy kinds with their pools. The game settings initialise it once per
// game scene; the kinds join it later.
class EnemiesDatabase : public engine::Asset {
public:
    using engine::Asset::Asset;

    void Init();
    bool IsInitialised() const { return isInitialised; }

private:
    bool isInitialised = false;
};

}  // namespace Veltrane
