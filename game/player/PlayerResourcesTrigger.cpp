/*
 * Offers drops touching the player's sphere to the player for picking. Begin and stay contacts
 * share OfferDrop, so a drop is offered repeatedly until it is taken or leaves. Init must supply
 * the player first, or contacts are ignored.
 */
#include "game/player/PlayerResourcesTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/SphereCollider.h"
#include "game/core/utils/PhysicsHelper.h"
#include "game/drops/ResourceDropBehavior.h"
#include "game/player/PlayerBehavior.h"

namespace Veltrane {

void PlayerResourcesTrigger::Init(PlayerBehavior* owner) {
    player = owner;
    sphereCollider = gameObject()->GetComponent<engine::SphereCollider>();
}

void PlayerResourcesTrigger::SetRadius(float radius) {
    if (engine::SphereCollider* sphere = sphereCollider.get()) sphere->setRadius(radius);
}

void PlayerResourcesTrigger::OfferDrop(engine::Collider& other) {
    PlayerBehavior* owner = player.get();
    engine::GameObject* object = other.gameObject();
    if (owner == nullptr || object == nullptr) return;
    // Most contacts are the ground and walls: only a drop's layer is checked.
    ResourceDropBehavior* drop = object->GetComponent<ResourceDropBehavior>();
    if (drop == nullptr || object->layer() != PhysicsHelper::LAYER_RESOURCE) return;
    // Because offers repeat while contact lasts, this keeps a pick that is already under way from
    // being started again.
    if (drop->IsFlying() || drop->IsPicked()) return;
    drop->PerformPick(owner);
}

}  // namespace Veltrane
