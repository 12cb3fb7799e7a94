#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Veltrane {

class Interaction;
class PlayerBehavior;

// Receives the animation events of the player's model: a strike of the work
// animation ("OnHit"), a custom event of a work animation
// ("OnCustomInteractionEvent", its name as the string parameter) and a
// footstep ("Step", which the player's graphics sound).
class PlayerAnimationHandler : public engine::Component {
public:
    static constexpr const char* kHitEvent = "OnHit";
    static constexpr const char* kCustomEvent = "OnCustomInteractionEvent";
    static constexpr const char* kStepEvent = "Step";

    void Inititalise(PlayerBehavior* player, Veltrane::Interaction* interaction);

    void OnHit();
    void OnCustomInteractionEvent(const std::string& eventName);
    void Step();

protected:
    void OnWake() override;

private:
    engine::Ref<PlayerBehavior> playerBehavior;
    Veltrane::Interaction* interaction = nullptr;
};

}  // namespace Veltrane
