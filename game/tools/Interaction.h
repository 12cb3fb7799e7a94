#pragma once

#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/tools/InteractionAnimationType.h"

namespace engine {
class Animator;
}

namespace Veltrane {

// Plays a character's work animation on its animator's "Interactions" layer:
// the layer's weight goes to 1 and the bool "Interaction" starts the looping
// clip, whose events drive the hits. The tools in hand, the clip per kind of
// work and the layer fade belong to the tools module and join it later.
class Interaction {
public:
    static constexpr const char* kLayerName = "Interactions";
    static constexpr const char* kInteractionParameter = "Interaction";

    // False, with an error line, when the animator has no "Interactions" layer.
    bool Initialise(engine::Animator* animator);

    // Starts the work animation of the type, or switches to it; the type
    // already playing changes nothing.
    void Activate(InteractionAnimationType type);
    // Stops the work animation; harmless when none plays.
    void Disable();

    bool IsAnimationActive() const { return activeAnimation.has_value(); }
    std::optional<InteractionAnimationType> ActiveAnimation() const { return activeAnimation; }

    void InvokeHitEvent() { HitEventInvoked.Invoke(); }
    void InvokeCustomEvent(const std::string& eventName) { CustomEventInvoked.Invoke(eventName); }

    engine::Event<> HitEventInvoked;
    engine::Event<const std::string&> CustomEventInvoked;

private:
    engine::Ref<engine::Animator> characterAnimator;
    int interactionsLayer = -1;
    std::optional<InteractionAnimationType> activeAnimation;
};

}  // namespace Veltrane
