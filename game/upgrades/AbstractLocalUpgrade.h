#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/save/SaveRecord.h"
#include "game/core/save/SimpleIntSave.h"
#include "game/core/utils/SimpleCallback.h"
#include "game/upgrades/IUpgrade.h"

namespace engine {
class Sprite;
}

namespace Veltrane {

// One of a building's own upgrades: a list of stages of which the player owns
// the first UpgradeIndex + 1. The index is kept in its own record of the save
// store, written the moment a stage is bought.
class AbstractLocalUpgrade : public engine::Component, public IUpgrade {
public:
    // Set on the component.
    std::string title;
    engine::Ref<engine::Sprite> icon;
    // "{0}" is the current stage's value, "{1}" the next one's.
    std::string descriptionFormat;

    // Raised each time the stage index is written.
    SimpleCallback OnUpgraded;

    // Takes the record of the key (a new record holds stage 0).
    void Init(const std::string& saveName);
    const std::string& SaveName() const { return saveName; }
    const std::string& DescriptionFormat() const { return descriptionFormat; }

    // Stores the index and tells the building.
    void SetUpgradeIndex(int index);

    // IUpgrade
    UpgradeType Type() const override { return UpgradeType::Local; }
    const std::string& Title() const override { return title; }
    engine::Sprite* Icon() const override { return icon.get(); }
    int UpgradeIndex() const override;
    bool IsMaxedOut() const override { return UpgradeIndex() + 1 >= UpgradesCount(); }
    bool IsHighlighted() const override { return isHighlighted; }
    void SetIsHighlighted(bool highlighted) override { isHighlighted = highlighted; }
    int UpgradeLevel() const override { return UpgradeIndex() + 1; }

    virtual int UpgradesCount() const = 0;

private:
    std::string saveName;
    SaveRecord<SimpleIntSave> save;
    // The index while no save store is loaded: kept for this run only.
    int unsavedIndex = 0;
    bool isHighlighted = false;
};

}  // namespace Veltrane
