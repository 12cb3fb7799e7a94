#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/player/PlayerHitting.h"
#include "game/tools/Interaction.h"

namespace engine {
class Animator;
}

namespace Veltrane {

class PlayerAnimationHandler;
class PlayerHittableTrigger;

// The player character's own component, on the root of the player template.
// The world spawns the player, initialises it and unloads it with the world;
// It works on the hittables within its reach while it stands; movement,
// health and picking join it later.
class PlayerBehavior : public engine::Component {
public:
    // Set on the template.
    engine::Ref<PlayerHittableTrigger> hittableTrigger;
    engine::Ref<PlayerAnimationHandler> animationHandler;
    // The model's animator, which plays the work animation.
    engine::Ref<engine::Animator> modelAnimator;

    void Initialise();
    void Unload();
    bool IsInitialised() const { return isInitialised; }

    // Reach, called by the hittable sensor and by used-up hittables.
    void OnResourceInRange(IHitable* hitable) { hitting.OnResourceInRange(hitable); }
    void OnHittableOutsideRangeOrCompleted(IHitable* hitable) { hitting.OnHittableOutsideRangeOrCompleted(hitable); }
    void StopHittingAnimation() { hitting.StopHittingAnimation(); }
    // The work animation's strike lands.
    void OnResourceHit() { hitting.OnResourceHit(); }
    bool IsHitting() const { return hitting.IsHitting(); }
    const PlayerHitting& Hitting() const { return hitting; }
    Veltrane::Interaction& Interaction() { return interaction; }

protected:
    void OnFrame() override;

private:
    Veltrane::Interaction interaction;
    PlayerHitting hitting;
    bool isInitialised = false;
};

}  // namespace Veltrane
