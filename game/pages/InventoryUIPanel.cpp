/*
 * Shows the carried amount against the limit by listening to the inventory of the player who was
 * current when Initialise ran. Each capacity change picks either the full message or the numbers.
 * Following another player takes a new call to Initialise, which drops the old subscription first.
 */
#include "game/pages/InventoryUIPanel.h"

#include "game/core/currencies/CurrenciesHelper.h"
#include "game/player/PlayerBehavior.h"
#include "game/world/WorldController.h"

namespace Veltrane {

void InventoryUIPanel::Initialise() {
    Unbind();
    player = WorldController::playerBehavior;
    if (PlayerBehavior* current = player.get())
        current->Inventory().CapacityChanged.Add(this, [this] {
            PlayerBehavior* bound = player.get();
            if (bound != nullptr && bound->Inventory().IsFull())
                ShowFullMessage();
            else
                UpdateUI();
        });
    UpdateUI();
}

void InventoryUIPanel::UpdateUI() {
    PlayerBehavior* current = player.get();
    if (current == nullptr || !amountText) return;
    const PlayerInventory& inventory = current->Inventory();
    amountText->setText(CurrenciesHelper::Format(inventory.CurrentCapacity()) + "/" +
                        CurrenciesHelper::Format(inventory.MaxCapacity()));
}

void InventoryUIPanel::ShowFullMessage() {
    if (amountText) amountText->setText(kFullText);
}

void InventoryUIPanel::Unbind() {
    // Done before player is cleared, since that reference is the way back to the inventory holding
    // the subscription.
    if (PlayerBehavior* previous = player.get()) previous->Inventory().CapacityChanged.RemoveOwner(this);
    player = nullptr;
}

void InventoryUIPanel::OnDestroy() { Unbind(); }

}  // namespace Veltrane
