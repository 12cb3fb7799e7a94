#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider;
class SphereCollider;
}  // namespace engine

namespace Veltrane {

class PlayerBehavior;

// The player's reach for drops: a sphere trigger on a child of the player
// that offers each drop lying within it (on the "Resource" layer, neither
// flying nor taken) to the player, when it comes in and on every frame it
// stays, so a drop left behind by a full inventory is taken once there is room.
class PlayerResourcesTrigger : public engine::Component {
public:
    void Init(PlayerBehavior* player);
    engine::SphereCollider* SphereCollider() const { return sphereCollider.get(); }
    void SetRadius(float radius);

protected:
    void OnTriggerBegin(engine::Collider& other) override { OfferDrop(other); }
    void OnTriggerStay(engine::Collider& other) override { OfferDrop(other); }

private:
    void OfferDrop(engine::Collider& other);

    engine::Ref<engine::SphereCollider> sphereCollider;
    engine::Ref<PlayerBehavior> player;
};

}  // namespace Veltrane
