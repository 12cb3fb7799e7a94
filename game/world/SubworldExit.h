#pragma once

#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "game/core/tween/TweenCase.h"
#include "game/drops/IGroundOpenable.h"
#include "game/world/SubworldEntranceData.h"

namespace Veltrane {

class SubworldBehavior;

// The way out of a sub-world: the player walks into its box trigger and,
// behind the overlay, is back in the world at the exit point of the entrance
// it came through, or at the exit's own point when it has one.
class SubworldExit : public engine::Component, public IGroundOpenable {
public:
    // Set on the component (scene data).
    bool overrideExitSpawnPoint = false;
    engine::Ref<engine::Transform> exitSpawnPointTransform;

    Veltrane::SubworldBehavior* SubworldBehavior() const { return subworldBehavior.get(); }
    // The entrance this exit stands for; none unless it has its own way out.
    const ISubworldEntrance* OverridenSubworldEntrance() const {
        return overridenSubworldEntrance ? &*overridenSubworldEntrance : nullptr;
    }
    engine::BoxCollider* BoxCollider() const { return boxCollider.get(); }
    engine::Vector3 DefaultScale() const { return defaultScale; }

    // Its sub-world's initialisation.
    void Initialise(Veltrane::SubworldBehavior& subworld);

    // IGroundOpenable
    void OnGroundOpen(bool immediately) override;
    void OnGroundHidden(bool immediately) override;

protected:
    void OnWake() override;
    void OnTriggerBegin(engine::Collider& other) override;
    void OnDestroy() override;

private:
    void Leave();
    void SetTriggerEnabled(bool enabled);

    engine::Ref<Veltrane::SubworldBehavior> subworldBehavior;
    engine::Ref<engine::BoxCollider> boxCollider;
    engine::Vector3 defaultScale = engine::Vector3::one();
    std::optional<SubworldEntranceData> overridenSubworldEntrance;
    std::shared_ptr<TweenCase> scaleCase;
};

}  // namespace Veltrane
