/*
 * Turns animation events on a worker's model into calls on its interaction and its owner. Waking
 * registers the handlers, and Initialise supplies the owner that landed hits are passed to.
 */
#include "game/workers/HelperGraphics.h"

#include "engine/animation/AnimationEvent.h"
#include "game/workers/HelperBehavior.h"

namespace Veltrane {

void HelperGraphics::OnWake() {
    RegisterOperation(kHitEvent, [this] { OnHit(); });
    RegisterOperation(kCustomEvent, [this] {
        const engine::AnimationEvent* event = engine::AnimationEvent::Current();
        // With no current event the name is empty, and the call is still forwarded.
        OnCustomInteractionEvent(event != nullptr ? event->stringParameter : std::string());
    });
    RegisterOperation(kStepEvent, [] {});
}

void HelperGraphics::Initialise(HelperBehavior* owner) {
    helperBehavior = owner;
    // The flag keeps the result, so a failed attempt is repeated by the next Initialise and a
    // successful one is not.
    if (!interactionReady) interactionReady = interaction.Initialise(animator.get());
}

void HelperGraphics::OnHit() {
    if (!interaction.IsAnimationActive()) return;
    interaction.InvokeHitEvent();
    if (HelperBehavior* owner = helperBehavior.get()) owner->OnResourceHit();
}

void HelperGraphics::OnCustomInteractionEvent(const std::string& eventName) {
    interaction.InvokeCustomEvent(eventName);
}

}  // namespace Veltrane
