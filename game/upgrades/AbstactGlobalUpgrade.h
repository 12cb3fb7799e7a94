#pragma once

#include <algorithm>
#include <string>

#include "engine/core/Asset.h"
#include "game/core/save/SaveRecord.h"
#include "game/core/utils/SimpleCallback.h"
#include "game/resources/Resource.h"
#include "game/upgrades/GlobalUpgradeType.h"
#include "game/upgrades/IUpgrade.h"
#include "game/upgrades/UpgradeSavableObject.h"
#include "game/upgrades/UpgradeType.h"

namespace engine {
class Sprite;
}

namespace Veltrane {

struct GlobalUpgradeStage;

// A global upgrade: a list of stages of which the player owns the first
// UpgradeIndex + 1. Stage 0 is what every player starts with. The position
// lives in a save record; buying a stage tells the hub first, then the
// upgrade's own listeners.
class AbstactGlobalUpgrade : public engine::Asset, public IUpgrade {
public:
    using engine::Asset::Asset;

    // Set on the asset.
    GlobalUpgradeType globalUpgradeType = GlobalUpgradeType::None;
    std::string title;
    engine::Sprite* icon = nullptr;
    // {0} is the value of the stage asked about, {1} that of the next one.
    std::string descriptionFormat = "{0} > {1}";

    SimpleCallback OnUpgraded;

    GlobalUpgradeType GetGlobalUpgradeType() const { return globalUpgradeType; }
    const std::string& DescriptionFormat() const { return descriptionFormat; }

    // IUpgrade
    UpgradeType Type() const override { return UpgradeType::Global; }
    const std::string& Title() const override { return title; }
    engine::Sprite* Icon() const override { return icon; }
    // The saved position, read no further than one step outside the list on
    // either side (a save may hold any number): out of the list still reads
    // as out of it, and one step on never overflows.
    int UpgradeIndex() const override { return std::clamp(Save().upgradeIndex, -1, UpgradesCount()); }
    bool IsMaxedOut() const override { return UpgradeIndex() + 1 >= UpgradesCount(); }
    Resource GetUpgradeCost(int stageId) const override;
    std::string GetUpgradeDescription(int stageId) const override = 0;
    void UpgradeStage() override = 0;
    bool IsHighlighted() const override { return isHighlighted; }
    void SetIsHighlighted(bool highlighted) override { isHighlighted = highlighted; }
    int UpgradeLevel() const override { return UpgradeIndex() + 1; }

    virtual void Initialise() {}
    // Points the upgrade at its save record. An unbound handle (a run
    // without a loaded store) keeps the position on a record of its own.
    virtual void SetSave(SaveRecord<UpgradeSavableObject> record);
    // Back to the first stage (a fresh start).
    virtual void ResetUpgrade();

    virtual int UpgradesCount() const = 0;
    void SetUpgradeIndex(int index) { Save().upgradeIndex = index; }
    engine::Sprite* GetPreviewImage(int stageId) const;
    // Tells the hub, then this upgrade's own listeners.
    void InvokeOnUpgraded();
    // Straight to the last stage, for trying things out.
    void TestMaxUpgrade();

protected:
    // The common part of the stage at the index, or null outside the list.
    virtual const GlobalUpgradeStage* StageBase(int stageId) const = 0;

    // The saved record while a store is loaded, else the upgrade's own.
    UpgradeSavableObject& Save() const;

private:
    SaveRecord<UpgradeSavableObject> save;
    mutable UpgradeSavableObject ownSave;
    bool isHighlighted = false;
};

}  // namespace Veltrane
