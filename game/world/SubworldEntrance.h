#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "game/core/tween/TweenCase.h"
#include "game/core/utils/SimpleCallback.h"
#include "game/drops/IGroundOpenable.h"
#include "game/world/ISubworldEntrance.h"

namespace Veltrane {

// The door of a sub-world in its world: the player walks into its box
// trigger and, behind the overlay, is taken inside. Its ground tile shows it
// and hides it.
class SubworldEntrance : public engine::Component, public IGroundOpenable, public ISubworldEntrance {
public:
    // Set on the component (scene data).
    engine::Ref<Veltrane::SubworldBehavior> subworldBehavior;
    // Where the player stands when it comes back out: outside the trigger.
    engine::Ref<engine::Transform> exitSpawnPoint;
    // Off: the player is placed at the sub-world's own spawn point.
    bool overrideSubworldSpawnPoint = false;
    engine::Ref<engine::Transform> subworldSpawnPointOverride;

    // False: the next contact with the trigger only arms the entrance (a tent
    // just built must not swallow the player standing in its doorway).
    bool FirstTimeEnabled = true;
    // The player has stepped in; raised before the overlay shows.
    SimpleCallback SubworldEntered;

    engine::BoxCollider* BoxCollider() const { return boxCollider.get(); }
    engine::Vector3 DefaultScale() const { return defaultScale; }

    // ISubworldEntrance
    Veltrane::SubworldBehavior* SubworldBehavior() const override { return subworldBehavior.get(); }
    engine::Transform* SubworldSpawnPoint() const override { return subworldSpawnPointOverride.get(); }
    engine::Transform* ExitSpawnPoint() const override { return exitSpawnPoint.get(); }

    // IGroundOpenable
    void OnGroundOpen(bool immediately) override;
    void OnGroundHidden(bool immediately) override;

protected:
    void OnWake() override;
    void OnTriggerBegin(engine::Collider& other) override;
    void OnDestroy() override;

private:
    void Enter();
    void SetTriggerEnabled(bool enabled);

    engine::Ref<engine::BoxCollider> boxCollider;
    engine::Vector3 defaultScale = engine::Vector3::one();
    std::shared_ptr<TweenCase> scaleCase;
};

}  // namespace Veltrane
