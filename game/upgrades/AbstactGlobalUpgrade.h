#pragma once

#include <string>

#include "engine/core/Asset.h"
#include "game/core/utils/SimpleCallback.h"
#include "game/upgrades/GlobalUpgradeType.h"
#include "game/upgrades/UpgradeType.h"

namespace Veltrane {

// A global upgrade: a list of stages of which the player owns the first
// UpgradeIndex + 1. Stage 0 is what every player starts with. The saved
// position, the prices and the upgrades page join it later; for now the
// position is held for the run.
class AbstactGlobalUpgrade : public engine::Asset {
public:
    using engine::Asset::Asset;

    GlobalUpgradeType globalUpgradeType = GlobalUpgradeType::None;
    std::string title;
    SimpleCallback OnUpgraded;

    GlobalUpgradeType GetGlobalUpgradeType() const { return globalUpgradeType; }
    virtual int UpgradesCount() const = 0;
    UpgradeType Type() const { return UpgradeType::Global; }
    int UpgradeIndex() const { return upgradeIndex; }
    void SetUpgradeIndex(int index) { upgradeIndex = index; }
    int UpgradeLevel() const { return upgradeIndex + 1; }
    bool IsHighlighted() const { return isHighlighted; }
    void SetIsHighlighted(bool highlighted) { isHighlighted = highlighted; }
    bool IsMaxedOut() const { return upgradeIndex + 1 >= UpgradesCount(); }

    virtual void Initialise() {}

protected:
    int upgradeIndex = 0;
    bool isHighlighted = false;
};

}  // namespace Veltrane
