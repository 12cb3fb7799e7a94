/*
 * Shows a page once for each time the player enters the trigger. The trigger callbacks only set
 * flags, and OnFrame acts on them, so the page opens on a frame update and not inside the physics
 * callback.
 */
#include "game/zones/UIOpenerPointBehavior.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/core/ui/UIController.h"
#include "game/core/ui/UIPage.h"
#include "game/core/utils/PhysicsHelper.h"

namespace Veltrane {

bool UIOpenerPointBehavior::IsPlayer(engine::Collider& other) {
    engine::GameObject* object = other.gameObject();
    return object != nullptr && object->layer() == PhysicsHelper::LAYER_CHARACTER;
}

void UIOpenerPointBehavior::OnTriggerBegin(engine::Collider& other) {
    if (!IsPlayer(other)) return;
    isPlayerInside = true;
    // Clearing the flag on entry lets OnFrame show the page again for this visit.
    hasPageBeenOpened = false;
}

void UIOpenerPointBehavior::OnTriggerEnd(engine::Collider& other) {
    if (!IsPlayer(other)) return;
    isPlayerInside = false;
    hasPageBeenOpened = false;
}

void UIOpenerPointBehavior::OnFrame() {
    // Once shown, the page is not requested again while the player stays inside, even if it has
    // been closed.
    if (!isPlayerInside || hasPageBeenOpened) return;
    UIController::ShowPage(pageToOpen.get());
    hasPageBeenOpened = true;
}

}  // namespace Veltrane
