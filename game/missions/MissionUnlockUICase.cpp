/*
 * Fills the mission panel for an unlock chain in two phases, moved on by the chain's own events.
 * Activate looks up the chain and either draws rows for the price left or goes straight to the
 * construction counter. While the price is open, each placed resource rebuilds the rows; the
 * purchase leads to OnPurchased, which shows the counter and follows the hits until the chain is
 * constructed. The handlers are registered under the panel as owner and capture this layout
 * directly, so Disable has to take them off while the mission is still live.
 */
#include "game/missions/MissionUnlockUICase.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/buildings/IUnlockableComplex.h"
#include "game/core/pools/PoolSettings.h"
#include "game/missions/IUnlockingMission.h"
#include "game/missions/Mission.h"
#include "game/missions/MissionUIPanel.h"

namespace Veltrane {

void MissionUnlockUICase::Initialise(MissionUIPanel* panel) {
    MissionUICase::Initialise(panel);
    // The panel initialises again with every world; the rows stay.
    if (resourcePool || !resourcePrefab) return;
    // Without a prefab there is no pool, and RedrawRequiredResources then draws no rows.
    resourcePool = std::make_shared<Pool>(
        PoolSettings(resourcePrefab->name(), resourcePrefab.get(), kRowPoolSize, true, resourcesContainer.get()));
}

const engine::Object* MissionUnlockUICase::Owner() const { return uiPanel.get(); }

// Looked up anew at each use rather than kept, so a handler that runs late gets null instead of a
// stale chain. Callers have to test the result.
IUnlockableComplex* MissionUnlockUICase::Chain() const {
    // The mission holds the link; it is read through a live mission only.
    if (!mission || unlockingMission == nullptr) return nullptr;
    return unlockingMission->LinkedBuilding();
}

void MissionUnlockUICase::Activate(Mission* shown) {
    MissionUICase::Activate(shown);
    // A mission of another kind gives null here; Chain then returns null and nothing is
    // subscribed.
    unlockingMission = dynamic_cast<IUnlockingMission*>(shown);
    // The layout is reused, and Disable leaves the counter as it was. It is hidden first and comes
    // back only through OnPurchased.
    if (constructionProgressPanel) constructionProgressPanel->SetActive(false);
    IUnlockableComplex* chain = Chain();
    if (chain == nullptr || Owner() == nullptr) return;
    if (chain->CanBePurchased()) {
        RedrawRequiredResources();
        chain->SubscribeOnResourcePlaced(Owner(), [this] {
            RedrawRequiredResources();
            if (uiPanel) uiPanel->OnCaseRedrawn();
        });
        chain->SubscribeOnPurchased(Owner(), [this] { OnPurchased(); });
    } else {
        // Already paid, so the purchase step is run by hand instead of from its event.
        OnPurchased();
    }
}

// Pool and list are emptied together: a returned row can be handed out again by the next draw, so
// no reference to it may stay in resourcesUI.
void MissionUnlockUICase::ReturnRows() {
    if (resourcePool) resourcePool->ReturnToPoolEverything();
    resourcesUI.clear();
}

void MissionUnlockUICase::RedrawRequiredResources() {
    ReturnRows();
    IUnlockableComplex* chain = Chain();
    if (chain == nullptr || !resourcePool) return;
    const ResourcesList cost = chain->CostLeft();
    for (const Resource& item : cost) {
        engine::GameObject* row = resourcePool->GetPooledObject(true);
        auto* resource = row != nullptr ? row->GetComponent<MissionBuildRequiredResource>() : nullptr;
        if (resource == nullptr) continue;
        // The last entry of a kind says what is left of it.
        std::int32_t amount = 0;
        // Each row scans the whole list and later entries win: with A 5, B 2, A 3, both rows of A
        // read 3.
        for (const Resource& entry : cost)
            if (entry.currency == item.currency) amount = entry.amount;
        resource->Initialise(item.currency, amount < 0 ? 0 : amount);
        resourcesUI.emplace_back(resource);
    }
}

void MissionUnlockUICase::OnPurchased() {
    IUnlockableComplex* chain = Chain();
    if (chain == nullptr || Owner() == nullptr) return;
    // Subscribing comes first because its answer decides: on false the counter stays hidden and no
    // hits are followed.
    if (!chain->SubscribeOnConstructed(Owner(), [this] { OnConstructed(); })) return;
    if (constructionProgressPanel) constructionProgressPanel->SetActive(true);
    // Called once by hand, or the counter would keep its old text until the first hit.
    OnGotHit();
    chain->SubscribeOnGotHit(Owner(), [this] { OnGotHit(); });
    if (constructionIconImage) constructionIconImage->setSprite(chain->GetConstrutionIcon());
}

void MissionUnlockUICase::OnGotHit() {
    IUnlockableComplex* chain = Chain();
    if (chain == nullptr || !constructionProgressText) return;
    constructionProgressText->setText(std::to_string(chain->HitsMade()) + "/" +
                                      std::to_string(chain->ConstructionHitsRequired()));
    if (uiPanel) uiPanel->OnCaseRedrawn();
}

void MissionUnlockUICase::OnConstructed() {
    if (constructionProgressPanel) constructionProgressPanel->SetActive(false);
}

void MissionUnlockUICase::Disable() {
    // Which phase was reached is not recorded, so all four events are released, with the same
    // owner they were subscribed under.
    if (IUnlockableComplex* chain = Chain(); chain != nullptr && Owner() != nullptr) {
        chain->UnsubscribeOnPurchased(Owner());
        chain->UnsubscribeOnResourcePlaced(Owner());
        chain->UnsubscribeOnConstructed(Owner());
        chain->UnsubscribeOnGotHit(Owner());
    }
    ReturnRows();
}

void MissionUnlockUICase::UpdateUI() {
    if (!mission) return;
    RedrawRequiredResources();
    mission->OnUIUpdated();
}

void MissionUnlockUICase::SetTitle(const std::string& text) {
    MissionUICase::SetTitle(text);
    if (!panelRectTransform || !titleText) return;
    const engine::Vector2 size = panelRectTransform->sizeDelta();
    // Only the width follows the title: a preferred width of 220 gives 300, and the height is
    // kept.
    panelRectTransform->setSizeDelta({titleText->preferredWidth() + kTitlePadding, size.y});
}

std::string MissionUnlockUICase::ShownProgress() const {
    // OnPurchased leaves the rows in place, so a visible counter has to be tested before them.
    if (constructionProgressPanel && constructionProgressPanel->activeSelf() && constructionProgressText)
        return "construction " + constructionProgressText->text();
    std::string shown;
    for (const auto& row : resourcesUI) {
        if (!row) continue;
        if (!shown.empty()) shown += ", ";
        const std::string sprite = "<sprite name=" + ToString(row->Type()) + ">";
        shown += row->CurrentAmount() >= 1 ? std::to_string(row->CurrentAmount()) + " " + sprite : sprite + " done";
    }
    return shown.empty() ? "nothing more to pay" : "needs " + shown;
}

}  // namespace Veltrane
