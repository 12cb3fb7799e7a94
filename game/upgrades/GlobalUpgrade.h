#pragma once

#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/text/Format.h"
#include "game/upgrades/AbstactGlobalUpgrade.h"
#include "game/upgrades/GlobalUpgradeStage.h"

namespace Veltrane {

// The common stage handling of the upgrade kinds, over their own stage type
// (which derives from GlobalUpgradeStage).
template <class TStage>
class GlobalUpgrade : public AbstactGlobalUpgrade {
public:
    using AbstactGlobalUpgrade::AbstactGlobalUpgrade;

    std::vector<TStage> upgrades;

    const std::vector<TStage>& Upgrades() const { return upgrades; }
    int UpgradesCount() const override { return static_cast<int>(upgrades.size()); }

    // The stage the player owns. A position past the list (fewer stages in a
    // newer build) is moved to the last stage and saved so. An upgrade with
    // no stages has nothing to give: null, with an error line.
    const TStage* GetCurrentStage() {
        if (upgrades.empty()) {
            engine::Log::Error("[Perks]: Upgrade " + name() + " has no stages!");
            return nullptr;
        }
        if (UpgradeIndex() < 0 || UpgradeIndex() >= UpgradesCount()) {
            SetUpgradeIndex(UpgradesCount() - 1);
            engine::Log::Info("[Perks]: Perk level is out of range!");
        }
        return &upgrades[static_cast<size_t>(UpgradeIndex())];
    }
    // The stage at the position as it stands, unclamped; null outside the list.
    const TStage* CurrentStage() const { return GetStage(UpgradeIndex()); }
    const TStage* GetNextStage() const { return GetStage(UpgradeIndex() + 1); }
    const TStage* NextStage() const { return GetNextStage(); }
    const TStage* GetStage(int stageId) const {
        if (stageId < 0 || stageId >= UpgradesCount()) return nullptr;
        return &upgrades[static_cast<size_t>(stageId)];
    }

    // One stage on; at the last stage nothing happens. Payment is the caller's.
    void UpgradeStage() override {
        if (GetStage(UpgradeIndex() + 1) == nullptr) return;
        SetUpgradeIndex(UpgradeIndex() + 1);
        InvokeOnUpgraded();
    }
    void TestUpgrade() { UpgradeStage(); }

    std::string GetUpgradeDescription(int stageId) const override {
        const TStage* stage = GetStage(stageId);
        const TStage* next = GetStage(stageId + 1);
        if (stage == nullptr || next == nullptr) return {};
        return engine::Format(descriptionFormat, DescribedValue(*stage), DescribedValue(*next));
    }

protected:
    // The value a description shows for a stage.
    virtual engine::FormatArg DescribedValue(const TStage& stage) const = 0;

    const GlobalUpgradeStage* StageBase(int stageId) const override { return GetStage(stageId); }
};

}  // namespace Veltrane
