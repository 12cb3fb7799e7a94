/*
 * Keeps the list of strikeable objects near the player and drives the work on them. Range calls
 * add and remove entries, Update compares the list with isHitting to start, continue or stop the
 * work, and HarvestUpdate picks the target, moves the player and starts the animation.
 * OnResourceHit then strikes the target that the last HarvestUpdate left in activeHitable.
 * Initialise must come first, since without a player transform no target is chosen.
 */
#include "game/player/PlayerHitting.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/animation/Animator.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "game/core/haptic/Haptic.h"
#include "game/energy/EnergyController.h"
#include "game/sources/HitDirection.h"
#include "game/sources/IHitable.h"
#include "game/tools/Interaction.h"
#include "game/tools/UnlockableToolsController.h"

namespace Veltrane {

namespace {

constexpr float kDegreesPerRadian = 57.29578f;

// The cast goes sideways from the interface to the component that implements it, so the Ref can
// tell when that object is gone. A hittable that is not a component gets an empty owner, and its
// Get gives null from the start.
PlayerHitting::Entry MakeEntry(IHitable* hitable) {
    return {engine::Ref<engine::Component>(dynamic_cast<engine::Component*>(hitable)), hitable};
}

engine::Vector3 Position(const IHitable& hitable) {
    engine::Transform* at = hitable.SnappingTransform();
    return at != nullptr ? at->position() : engine::Vector3::zero();
}

}  // namespace

void PlayerHitting::Initialise(engine::Transform* playerTransform, Veltrane::Interaction* playerInteraction,
                               engine::Animator* playerAnimator) {
    player = playerTransform;
    interaction = playerInteraction;
    animator = playerAnimator;
}

std::vector<IHitable*> PlayerHitting::HitableObjectsInRange() const {
    std::vector<IHitable*> out;
    for (const Entry& e : hitableObjectsInRange)
        if (IHitable* h = e.Get()) out.push_back(h);
    return out;
}

void PlayerHitting::DropDestroyed() {
    std::erase_if(hitableObjectsInRange, [](const Entry& e) { return e.Get() == nullptr; });
}

// A null argument would match an entry whose owner is gone, so OnResourceInRange rules null out
// before asking.
bool PlayerHitting::Contains(const IHitable* hitable) const {
    return std::any_of(hitableObjectsInRange.begin(), hitableObjectsInRange.end(),
                       [&](const Entry& e) { return e.Get() == hitable; });
}

void PlayerHitting::OnResourceInRange(IHitable* hitable) {
    if (hitable == nullptr || Contains(hitable)) return;
    if (hitable->IsHittable()) {
        hitableObjectsInRange.push_back(MakeEntry(hitable));
        return;
    }
    // The hittable stays out of the list until it leaves reach and comes
    // back, so the message shows once per approach.
    if (hitable->IsActive()) {
        const engine::Vector3 above = Position(*hitable) + engine::Vector3{0.0f, kToolMessageHeight, 0.0f};
        UnlockableToolsController::ShowMessage(hitable->InteractionAnimationType(), above,
                                               engine::Quaternion::identity());
    }
}

void PlayerHitting::OnHittableOutsideRangeOrCompleted(IHitable* hitable) {
    // Compares the stored pointer rather than Get, so the entry is found even when its owner is
    // already destroyed.
    std::erase_if(hitableObjectsInRange, [&](const Entry& e) { return e.hitable == hitable; });
    DropDestroyed();
    if (hitableObjectsInRange.empty()) StopHittingAnimation();
}

void PlayerHitting::StopHittingAnimation() {
    if (interaction != nullptr) interaction->Disable();
    isHitting = false;
}

// The animation is not stopped here: the next Update finds nothing active while isHitting is still
// set, and stops it then.
void PlayerHitting::ClearHitableObjectsInRange() {
    hitableObjectsInRange.clear();
    activeHitable = {};
}

bool PlayerHitting::AnyActive() const {
    return std::any_of(hitableObjectsInRange.begin(), hitableObjectsInRange.end(), [](const Entry& e) {
        IHitable* h = e.Get();
        return h != nullptr && h->IsActive();
    });
}

void PlayerHitting::Update(bool blocked, float deltaTime) {
    DropDestroyed();
    // Blocking stops the work but keeps the list, so hitting starts again by itself once the block
    // ends and something active is still in reach.
    if (blocked) {
        if (isHitting) StopHittingAnimation();
        return;
    }
    const bool any = AnyActive();
    // The two differ only on the frame work has to start or stop. A start also runs HarvestUpdate
    // in the same frame, so the target is chosen without a frame's delay.
    if (any != isHitting) {
        if (isHitting) {
            StopHittingAnimation();
        } else {
            RunHitAnimation();
            if (isHitting) HarvestUpdate(deltaTime);
        }
    } else if (isHitting) {
        HarvestUpdate(deltaTime);
    }
}

void PlayerHitting::RunHitAnimation() {
    if (hitableObjectsInRange.empty()) return;
    if (engine::Animator* a = animator.get())
        a->SetFloat(kHarvestingMultiplierParameter, EnergyController::LowEnergyHittingSpeedCoef());
    isHitting = true;
}

// Reads the player transform unchecked, so the caller must have tested it, as HarvestUpdate does.
// Facing (0, 0, 1) with d = (1, 0, 1) gives atan2(1, 1), which is 45 degrees; a target equally far
// to the left gives -45 and the same result.
float PlayerHitting::AngleTo(const IHitable& hitable) const {
    engine::Transform* self = player.get();
    const engine::Vector3 d = HitDirection::Flat(self->position(), Position(hitable));
    const engine::Vector3 f = self->forward();
    // The yaw that turns the facing onto d, in (-180, 180]; mirrored targets
    // come out exactly equal, so ties go to the earlier entry.
    const float yaw = std::atan2(f.z * d.x - f.x * d.z, f.x * d.x + f.z * d.z) * kDegreesPerRadian;
    return std::abs(yaw);
}

void PlayerHitting::HarvestUpdate(float deltaTime) {
    engine::Transform* self = player.get();
    if (self == nullptr) return;
    // Remembered before the reset, so the end of the method can tell a new target from the one
    // already being worked on.
    IHitable* previous = activeHitable.Get();
    activeHitable = {};
    float best = std::numeric_limits<float>::max();
    for (const Entry& e : hitableObjectsInRange) {
        IHitable* h = e.Get();
        if (h == nullptr || !h->IsActive()) continue;
        const float a = AngleTo(*h);
        if (a < best) {
            best = a;
            activeHitable = e;
        }
    }
    IHitable* target = activeHitable.Get();
    if (target == nullptr) return;

    const engine::Vector3 d = HitDirection::Flat(self->position(), Position(*target));
    // Below a length of about 0.01 there is no usable direction to look along, so the player keeps
    // its rotation.
    if (d.sqrMagnitude() >= kMinTurnSqrLength)
        self->setRotation(engine::Quaternion::Slerp(self->rotation(), engine::Quaternion::LookRotation(d),
                                                    deltaTime * target->SnappingSpeedMultiplier()));
    if (target->HasSnappingDistance()) {
        engine::Vector3 goal = Position(*target);
        // The goal takes the player's own height, so snapping slides it level even when the target
        // sits higher or lower.
        goal.y = self->position().y;
        goal = goal - d * target->SnappingDistance();
        // With a frame of 0.02 s and a multiplier of 10, t is 0.2 and the player covers a fifth of
        // the remaining way. The clamp keeps a long frame from carrying it past the goal.
        const float t = std::clamp(deltaTime * target->SnappingSpeedMultiplier(), 0.0f, 1.0f);
        self->setPosition(engine::Vector3::Lerp(self->position(), goal, t));
    }
    if (interaction == nullptr) return;
    // The angle was measured before this frame's turn, so a target 8 degrees off waits at least
    // until the next frame even if the turn has just closed the gap. Exactly 5 degrees passes.
    if (best > kFacingGateDegrees && target->RotateBeforeHit()) {
        if (interaction->IsAnimationActive()) interaction->Disable();
        return;
    }
    // Activating again each frame would restart work already under way, so it happens only for a
    // new target or when no animation is active.
    if (target == previous && interaction->IsAnimationActive()) return;
    target->ActivateInteractionAnimation(*interaction);
}

void PlayerHitting::OnResourceHit() {
    DropDestroyed();
    IHitable* target = activeHitable.Get();
    if (target == nullptr) return;
    engine::Transform* self = player.get();
    const engine::Vector3 from = self != nullptr ? self->position() : engine::Vector3::zero();
    if (target->IsMutlipleObjectsHitRestricted()) {
        target->GetHit(from, true, nullptr);
    } else {
        // A copy: a hit may take its hittable out of the list, which must
        // not cost any other entry its hit.
        const std::vector<Entry> inRange = hitableObjectsInRange;
        // Read before any strike, since a strike may change or destroy the target. With IDs 3, 3
        // and 7 in reach and a target of ID 3, the first two are struck. Get is asked again for
        // each entry, so one destroyed by an earlier strike is skipped.
        const std::int32_t group = target->HittableID();
        for (const Entry& e : inRange) {
            IHitable* h = e.Get();
            if (h != nullptr && h->HittableID() == group) h->GetHit(from, true, nullptr);
        }
    }
    Haptic::Play(Haptic::HAPTIC_LIGHT);
}

}  // namespace Veltrane
