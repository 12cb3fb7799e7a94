#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider;
class SphereCollider;
}  // namespace engine

namespace Veltrane {

class PlayerBehavior;

// The player's reach for hittables: a sphere trigger on a child of the
// player that tells it when objects on the "Hittable" layer come within
// reach and when they leave.
class PlayerHittableTrigger : public engine::Component {
public:
    void Init(PlayerBehavior* player);
    engine::SphereCollider* SphereCollider() const { return sphereCollider.get(); }
    void SetRadius(float radius);

protected:
    void OnTriggerBegin(engine::Collider& other) override;
    void OnTriggerEnd(engine::Collider& other) override;

private:
    engine::Ref<engine::SphereCollider> sphereCollider;
    engine::Ref<PlayerBehavior> player;
};

}  // namespace Veltrane
