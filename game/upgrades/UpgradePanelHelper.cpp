/*
 * Fills the upgrades page with rows and keeps the list of shown rows beside a matching list of
 * their upgrades. Upgrades are added first, then Show orders, colours and places the rows, and
 * Redraw refreshes their contents and can fade them in. Reset hands the rows back for the next
 * listing. Parent, sprites and colours are read from the panel interface.
 */
#include "game/upgrades/UpgradePanelHelper.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/core/tween/Ease.h"
#include "game/core/tween/UITweenCases.h"

namespace Veltrane {

// A row stays in the pool while it is listed, so its active flag alone tells whether it is free.
// Returns null when a new row is needed but the panel has no content transform.
UpgradeUIPanel* UpgradePanelHelper::TakeRow() {
    for (engine::Ref<UpgradeUIPanel>& pooled : upgradesUIPool) {
        if (!pooled || pooled->gameObject()->activeSelf()) continue;
        return pooled.get();
    }
    engine::Transform* content = panel.ContentTransform();
    if (content == nullptr) return nullptr;
    UpgradeUIPanel* row = UpgradeUIPanel::CreateRow(*content, panel.ButtonActiveSprite(), panel.ButtonDisableSprite());
    upgradesUIPool.emplace_back(row);
    return row;
}

void UpgradePanelHelper::AddUpgrade(IUpgrade* upgrade) {
    if (upgrade == nullptr) return;
    UpgradeUIPanel* row = TakeRow();
    if (row == nullptr) return;
    row->transform()->setLocalPosition(engine::Vector3::zero());
    // Activation is what claims the row: left inactive, it would be handed out again by the next
    // TakeRow.
    row->gameObject()->SetActive(true);
    row->Initialise(upgrade);
    upgradeUIPanels.emplace_back(row);
    upgrades.push_back(upgrade);
}

void UpgradePanelHelper::AddUpgrades(const std::vector<IUpgrade*>& list) {
    for (IUpgrade* upgrade : list) AddUpgrade(upgrade);
}

void UpgradePanelHelper::Reset() {
    for (engine::Ref<UpgradeUIPanel>& row : upgradeUIPanels) {
        if (!row) continue;
        // Disable comes first so that a pooled row no longer reacts to currency or input changes.
        row->Disable();
        row->gameObject()->SetActive(false);
    }
    upgradeUIPanels.clear();
    upgrades.clear();
}

void UpgradePanelHelper::Show() {
    std::vector<engine::Ref<UpgradeUIPanel>> ordered;
    std::vector<engine::Ref<UpgradeUIPanel>> rest;
    for (engine::Ref<UpgradeUIPanel>& row : upgradeUIPanels) {
        if (!row) continue;
        row->gameObject()->SetActive(true);
        const bool highlighted = row->Upgrade() != nullptr && row->Upgrade()->IsHighlighted();
        if (row->backgroundImage)
            row->backgroundImage->setColor(highlighted ? panel.HighlightedColor() : panel.DefaultColor());
        // Each highlighted row goes to the front, in the list and among its siblings alike, so
        // later ones precede earlier ones: A, B*, C, D* becomes D*, B*, A, C.
        if (highlighted) {
            row->transform()->SetAsFirstSibling();
            ordered.insert(ordered.begin(), row);
        } else {
            rest.push_back(row);
        }
    }
    ordered.insert(ordered.end(), rest.begin(), rest.end());
    upgradeUIPanels = std::move(ordered);
    upgrades.clear();
    for (engine::Ref<UpgradeUIPanel>& row : upgradeUIPanels) upgrades.push_back(row->Upgrade());
    LayOut();
}

// With rows 200 high and a spacing of 20, the first three sit at 450, 230 and 10.
void UpgradePanelHelper::LayOut() {
    float y = kFirstRowY;
    for (engine::Ref<UpgradeUIPanel>& row : upgradeUIPanels) {
        engine::RectTransform* rect = engine::RectTransform::Of(*row->gameObject());
        rect->setAnchoredPosition({0.0f, y});
        y -= rect->sizeDelta().y + kRowSpacing;
    }
}

void UpgradePanelHelper::Redraw(bool animate) {
    for (std::size_t i = 0; i < upgradeUIPanels.size(); ++i) {
        UpgradeUIPanel* row = upgradeUIPanels[i].get();
        if (row == nullptr) continue;
        row->Redraw();
        engine::CanvasGroup* group = row->CanvasGroup();
        if (group == nullptr) continue;
        if (!animate) {
            group->setAlpha(1.0f);
            continue;
        }
        // Must follow the row's own Redraw, which sets this alpha to 1. The third row (i = 2)
        // starts fading after 0.38 s.
        group->setAlpha(0.0f);
        UITweenCases::DOFade(group, 1.0f, kFadeDuration, kFadeDelay + kFadeStagger * static_cast<float>(i))
            ->SetEasing(Ease::Type::SineOut);
    }
}

// Unlike Reset, this keeps the rows active and listed.
void UpgradePanelHelper::DisableAll() {
    for (engine::Ref<UpgradeUIPanel>& row : upgradeUIPanels)
        if (row) row->Disable();
}

void UpgradePanelHelper::OnUpgraded(GlobalUpgradeType, AbstactGlobalUpgrade*) {
    // The flag works once: it is read before the loop and cleared after it.
    const bool showAll = panel.ShowAllAfterUpgrade();
    for (engine::Ref<UpgradeUIPanel>& row : upgradeUIPanels) {
        if (!row) continue;
        if (showAll) {
            if (row->backgroundImage) row->backgroundImage->setColor(panel.DefaultColor());
            row->gameObject()->SetActive(true);
        }
        row->Redraw();
    }
    if (showAll) panel.SetShowAllAfterUpgrade(false);
}

std::vector<UpgradeUIPanel*> UpgradePanelHelper::Rows() const {
    std::vector<UpgradeUIPanel*> rows;
    for (const engine::Ref<UpgradeUIPanel>& row : upgradeUIPanels)
        if (row) rows.push_back(row.get());
    return rows;
}

}  // namespace Veltrane
