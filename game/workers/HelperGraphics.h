#pragma once

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/tools/Interaction.h"

namespace Veltrane {

class HelperBehavior;

// A worker's model: its animator, its work animation with the tool in hand,
// and the animation events of its swings.
class HelperGraphics : public engine::Component {
public:
    static constexpr const char* kHitEvent = "OnHit";
    static constexpr const char* kCustomEvent = "OnCustomInteractionEvent";
    static constexpr const char* kStepEvent = "Step";

    // Set on the model.
    engine::Ref<engine::Animator> animator;

    void Initialise(HelperBehavior* owner);

    engine::Animator* Animator() const { return animator.get(); }
    Veltrane::Interaction& Interaction() { return interaction; }

    // A landed swing, only while the work animation runs.
    void OnHit();
    void OnCustomInteractionEvent(const std::string& eventName);

protected:
    void OnWake() override;

private:
    engine::Ref<HelperBehavior> helperBehavior;
    Veltrane::Interaction interaction;
    bool interactionReady = false;
};

}  // namespace Veltrane
