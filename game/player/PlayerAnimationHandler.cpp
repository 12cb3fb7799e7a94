/*
 * Routes the model's animation events to the current work interaction and to the player. OnWake
 * registers the callbacks, while Inititalise supplies their targets, so an event that arrives
 * between the two finds null and is dropped.
 */
#include "game/player/PlayerAnimationHandler.h"

#include "engine/animation/AnimationEvent.h"
#include "game/player/PlayerBehavior.h"
#include "game/tools/Interaction.h"

namespace Veltrane {

void PlayerAnimationHandler::OnWake() {
    RegisterOperation(kHitEvent, [this] { OnHit(); });
    RegisterOperation(kCustomEvent, [this] {
        // The event is looked up while its callback runs; without one the name passed on is empty.
        const engine::AnimationEvent* event = engine::AnimationEvent::Current();
        OnCustomInteractionEvent(event != nullptr ? event->stringParameter : std::string());
    });
    RegisterOperation(kStepEvent, [this] { Step(); });
}

void PlayerAnimationHandler::Inititalise(PlayerBehavior* player, Veltrane::Interaction* playerInteraction) {
    playerBehavior = player;
    interaction = playerInteraction;
}

void PlayerAnimationHandler::OnHit() {
    // A strike that arrives once the work animation is no longer active is ignored, so it neither
    // invokes the hit event nor reaches the player.
    if (interaction == nullptr || !interaction->IsAnimationActive()) return;
    interaction->InvokeHitEvent();
    if (PlayerBehavior* player = playerBehavior.get()) player->OnResourceHit();
}

void PlayerAnimationHandler::Step() {
    PlayerBehavior* player = playerBehavior.get();
    if (player == nullptr) return;
    if (Veltrane::PlayerGraphics* graphics = player->PlayerGraphics()) graphics->Step();
}

void PlayerAnimationHandler::OnCustomInteractionEvent(const std::string& eventName) {
    if (interaction != nullptr) interaction->InvokeCustomEvent(eventName);
}

}  // namespace Veltrane
