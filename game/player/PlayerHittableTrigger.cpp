/*
 * Turns physics trigger contacts into calls on the player. Contact begin and contact end pass
 * through the same filter, and what gets through reaches PlayerBehavior as an IHitable pointer.
 * Init has to run first, because both handlers return at once while there is no player.
 */
#include "game/player/PlayerHittableTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/SphereCollider.h"
#include "game/core/utils/PhysicsHelper.h"
#include "game/player/PlayerBehavior.h"
#include "game/sources/IHitable.h"

namespace Veltrane {

namespace {

IHitable* HitableOf(engine::Collider& other) {
    engine::GameObject* object = other.gameObject();
    if (object == nullptr) return nullptr;
    // Most contacts are ground and walls: only a hittable's layer is checked.
    IHitable* hitable = object->GetComponent<IHitable>();
    // Both conditions must hold: a hittable on another layer gives null, just as an object without
    // a hittable does.
    if (hitable == nullptr || object->layer() != PhysicsHelper::LAYER_HITTABLE) return nullptr;
    return hitable;
}

}  // namespace

void PlayerHittableTrigger::Init(PlayerBehavior* owner) {
    player = owner;
    sphereCollider = gameObject()->GetComponent<engine::SphereCollider>();
}

void PlayerHittableTrigger::SetRadius(float radius) {
    // A radius set before Init has found the sphere is dropped, not kept for later.
    if (engine::SphereCollider* sphere = sphereCollider.get()) sphere->setRadius(radius);
}

void PlayerHittableTrigger::OnTriggerBegin(engine::Collider& other) {
    PlayerBehavior* owner = player.get();
    if (owner == nullptr) return;
    if (IHitable* hitable = HitableOf(other)) owner->OnResourceInRange(hitable);
}

void PlayerHittableTrigger::OnTriggerEnd(engine::Collider& other) {
    PlayerBehavior* owner = player.get();
    if (owner == nullptr) return;
    if (IHitable* hitable = HitableOf(other)) owner->OnHittableOutsideRangeOrCompleted(hitable);
}

}  // namespace Veltrane
