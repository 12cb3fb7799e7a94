#pragma once

#include <vector>

#include "engine/platform/Log.h"
#include "game/upgrades/AbstactGlobalUpgrade.h"

namespace Veltrane {

// The common stage handling of the upgrade kinds, over their own stage type.
template <class TStage>
class GlobalUpgrade : public AbstactGlobalUpgrade {
public:
    using AbstactGlobalUpgrade::AbstactGlobalUpgrade;

    std::vector<TStage> upgrades;

    int UpgradesCount() const override { return static_cast<int>(upgrades.size()); }

    // The stage the player owns. A position past the list (fewer stages in a
    // newer build) is moved to the last stage. With no stages at all the
    // stage's own defaults stand in.
    const TStage& GetCurrentStage() {
        if (upgrades.empty()) {
            static const TStage kDefaultStage{};
            return kDefaultStage;
        }
        if (upgradeIndex < 0 || upgradeIndex >= UpgradesCount()) {
            upgradeIndex = UpgradesCount() - 1;
            engine::Log::Info("[Perks]: Perk level is out of range!");
        }
        return upgrades[static_cast<size_t>(upgradeIndex)];
    }
};

}  // namespace Veltrane
