/*
 * Takes the player out of a sub-world when it touches the trigger, and scales the exit with its
 * ground tile. Leave() shuts the trigger and movement, covers the screen, hands the passage to the
 * current world's SubworldHandler, and uncovers the screen when that reports back. Trigger and
 * movement are handed to the overlay's hiding to be turned on again, on the failing path too.
 */
#include "game/world/SubworldExit.h"

#include "engine/physics/Collider.h"
#include "engine/platform/Log.h"
#include "game/control/Control.h"
#include "game/core/ui/Overlay.h"
#include "game/core/utils/PhysicsHelper.h"
#include "game/world/GroundAppearance.h"
#include "game/world/SubworldBehavior.h"
#include "game/world/SubworldHandler.h"
#include "game/world/WorldBehavior.h"
#include "game/world/WorldController.h"

namespace Veltrane {

void SubworldExit::OnWake() {
    boxCollider = GetComponent<engine::BoxCollider>();
    defaultScale = transform()->localScale();
}

void SubworldExit::Initialise(Veltrane::SubworldBehavior& subworld) {
    subworldBehavior = &subworld;
    // Without the override, LeaveSubworld() receives null and takes the entrance last used. The
    // reset clears a value left by an earlier Initialise().
    if (overrideExitSpawnPoint)
        overridenSubworldEntrance.emplace(&subworld, transform(), exitSpawnPointTransform.get());
    else
        overridenSubworldEntrance.reset();
}

void SubworldExit::OnTriggerBegin(engine::Collider& other) {
    if (!other.CompareTag(PhysicsHelper::TAG_PLAYER)) return;
    Leave();
}

void SubworldExit::Leave() {
    SetTriggerEnabled(false);
    Control::DisableMovementControl();

    // The overlay callbacks can outlive this exit, so they hold a Ref and test it. Movement comes
    // back even when the exit is gone.
    engine::Ref<SubworldExit> self = this;
    auto reopen = [self] {
        Control::EnableMovementControl();
        if (self) self->SetTriggerEnabled(true);
    };
    Overlay::Show(SubworldHandler::kOverlayDuration, [self, reopen] {
        WorldBehavior* world = WorldController::WorldBehavior();
        if (!self || world == nullptr) {
            engine::Log::Error("[SubworldExit]: no world to leave a sub-world for");
            Overlay::Hide(SubworldHandler::kOverlayDuration, reopen);
            return;
        }
        world->SubworldHandler().LeaveSubworld(self->OverridenSubworldEntrance(),
                                               [reopen] { Overlay::Hide(SubworldHandler::kOverlayDuration, reopen); });
    });
}

void SubworldExit::SetTriggerEnabled(bool enabled) {
    if (boxCollider) boxCollider->setEnabled(enabled);
}

void SubworldExit::OnGroundOpen(bool immediately) {
    GroundAppearance::Open(*this, defaultScale, immediately, scaleCase);
}

void SubworldExit::OnGroundHidden(bool immediately) { GroundAppearance::Hide(*this, immediately, scaleCase); }

void SubworldExit::OnDestroy() {
    if (scaleCase) scaleCase->Kill();
    scaleCase.reset();
}

}  // namespace Veltrane
