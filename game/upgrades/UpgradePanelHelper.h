#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "game/upgrades/AbstactGlobalUpgrade.h"
#include "game/upgrades/GlobalUpgradeType.h"
#include "game/upgrades/IUpgrade.h"
#include "game/upgrades/IUpgradePanel.h"
#include "game/upgrades/UpgradeUIPanel.h"

namespace Veltrane {

// The page's rows, one per listed upgrade, from a pool of row objects that
// grows as needed. Highlighted upgrades are listed first.
class UpgradePanelHelper {
public:
    static constexpr float kFadeDelay = 0.2f;
    static constexpr float kFadeStagger = 0.09f;
    static constexpr float kFadeDuration = 0.6f;
    // The rows stack down from the top of the list.
    static constexpr float kFirstRowY = 450.0f;
    static constexpr float kRowSpacing = 20.0f;

    explicit UpgradePanelHelper(IUpgradePanel& panel) : panel(panel) {}

    void AddUpgrade(IUpgrade* upgrade);
    void AddUpgrades(const std::vector<IUpgrade*>& list);
    // Every row back to the pool; the lists empty.
    void Reset();
    void Show();
    void Redraw(bool animate);
    // Every row leaves the page (its currency subscription dropped).
    void DisableAll();
    // The hub's handler while the page is shown.
    void OnUpgraded(GlobalUpgradeType type, AbstactGlobalUpgrade* upgrade);

    std::vector<UpgradeUIPanel*> Rows() const;
    const std::vector<IUpgrade*>& Upgrades() const { return upgrades; }

private:
    UpgradeUIPanel* TakeRow();
    void LayOut();

    IUpgradePanel& panel;
    std::vector<engine::Ref<UpgradeUIPanel>> upgradeUIPanels;
    std::vector<engine::Ref<UpgradeUIPanel>> upgradesUIPool;
    std::vector<IUpgrade*> upgrades;
};

}  // namespace Veltrane
