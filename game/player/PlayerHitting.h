#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

namespace Veltrane {

class IHitable;
class Interaction;

// The player's work on what it can strike: the hittables within reach in
// arrival order, the target chosen each frame (the one most nearly ahead),
// the turn and snap towards it, its work animation, and the strikes that land
// when that animation's hit event comes. A hittable destroyed while in reach
// is dropped from the list before the list is next used.
class PlayerHitting {
public:
    static constexpr float kMinTurnSqrLength = 0.0001f;
    static constexpr float kFacingGateDegrees = 5.0f;
    // How far above a target the missing-tool message rises from.
    static constexpr float kToolMessageHeight = 2.0f;
    static constexpr const char* kHarvestingMultiplierParameter = "Harvesting Multiplier";

    struct Entry {
        engine::Ref<engine::Component> owner;
        IHitable* hitable = nullptr;
        IHitable* Get() const { return owner ? hitable : nullptr; }
    };

    void Initialise(engine::Transform* player, Veltrane::Interaction* interaction, engine::Animator* animator);

    void OnResourceInRange(IHitable* hitable);
    void OnHittableOutsideRangeOrCompleted(IHitable* hitable);
    void StopHittingAnimation();
    // Forgets every hittable in reach and the target (death, respawn).
    void ClearHitableObjectsInRange();
    // Once a frame; `blocked` while the player runs or swims.
    void Update(bool blocked, float deltaTime);
    // A strike of the work animation lands.
    void OnResourceHit();

    bool IsHitting() const { return isHitting; }
    IHitable* ActiveHitable() const { return activeHitable.Get(); }
    std::vector<IHitable*> HitableObjectsInRange() const;

private:
    void DropDestroyed();
    bool Contains(const IHitable* hitable) const;
    bool AnyActive() const;
    void RunHitAnimation();
    void HarvestUpdate(float deltaTime);
    float AngleTo(const IHitable& hitable) const;

    engine::Ref<engine::Transform> player;
    engine::Ref<engine::Animator> animator;
    Veltrane::Interaction* interaction = nullptr;
    std::vector<Entry> hitableObjectsInRange;
    Entry activeHitable;
    bool isHitting = false;
};

}  // namespace Veltrane
