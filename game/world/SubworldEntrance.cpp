/*
 * Takes the player from a trigger contact into a sub-world. Enter turns off the trigger and
 * movement, shows the overlay, and from its callback asks the current world's handler to do the
 * move; hiding the overlay then gives both back. The ground tile's open and hide calls are passed
 * to GroundAppearance with this entrance's scale and tween.
 */
#include "game/world/SubworldEntrance.h"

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

void SubworldEntrance::OnWake() {
    boxCollider = GetComponent<engine::BoxCollider>();
    defaultScale = transform()->localScale();
    // Without the override flag, any point set in the scene is replaced by the sub-world's own
    // spawn point, or by null without a sub-world.
    if (!overrideSubworldSpawnPoint)
        subworldSpawnPointOverride = subworldBehavior ? subworldBehavior->SpawnPoint() : nullptr;
}

void SubworldEntrance::OnTriggerBegin(engine::Collider& other) {
    if (!FirstTimeEnabled) {
        FirstTimeEnabled = true;
        return;
    }
    if (!other.CompareTag(PhysicsHelper::TAG_PLAYER)) return;
    Enter();
}

void SubworldEntrance::Enter() {
    // Switched off first, so that a further contact cannot start a second entry while the overlay
    // is up.
    SetTriggerEnabled(false);
    Control::DisableMovementControl();
    SubworldEntered.Invoke();

    // The callbacks run later and check this Ref, since the entrance may be gone by then. Movement
    // is given back even in that case.
    engine::Ref<SubworldEntrance> self = this;
    auto reopen = [self] {
        Control::EnableMovementControl();
        if (self) self->SetTriggerEnabled(true);
    };
    Overlay::Show(SubworldHandler::kOverlayDuration, [self, reopen] {
        WorldBehavior* world = WorldController::WorldBehavior();
        if (!self || world == nullptr) {
            engine::Log::Error("[SubworldEntrance]: no world to enter a sub-world from");
            // The failed path also ends in reopen; otherwise the player would stay behind the
            // overlay without control.
            Overlay::Hide(SubworldHandler::kOverlayDuration, reopen);
            return;
        }
        world->SubworldHandler().EnterSubworld(*self,
                                               [reopen] { Overlay::Hide(SubworldHandler::kOverlayDuration, reopen); });
    });
}

void SubworldEntrance::SetTriggerEnabled(bool enabled) {
    if (boxCollider) boxCollider->setEnabled(enabled);
}

void SubworldEntrance::OnGroundOpen(bool immediately) {
    GroundAppearance::Open(*this, defaultScale, immediately, scaleCase);
}

void SubworldEntrance::OnGroundHidden(bool immediately) { GroundAppearance::Hide(*this, immediately, scaleCase); }

void SubworldEntrance::OnDestroy() {
    if (scaleCase) scaleCase->Kill();
    scaleCase.reset();
}

}  // namespace Veltrane
