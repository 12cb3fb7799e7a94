#include "game/player/PlayerBehavior.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/navigation/NavMeshController.h"
#include "game/player/PlayerAnimationHandler.h"
#include "game/player/PlayerHittableTrigger.h"

namespace Veltrane {

void PlayerBehavior::Initialise() {
    isInitialised = true;
    interaction.Initialise(modelAnimator.get());
    hitting.Initialise(transform(), &interaction, modelAnimator.get());
    if (PlayerHittableTrigger* trigger = hittableTrigger.get()) trigger->Init(this);
    if (PlayerAnimationHandler* handler = animationHandler.get()) handler->Inititalise(this, &interaction);
    // The agent joins the mesh once the world's mesh is built, where the
    // player was placed.
    engine::Ref<PlayerBehavior> self = this;
    NavMeshController::InvokeOrSubscribe([self] {
        if (!self) return;
        if (engine::NavMeshAgent* agent = self->GetComponent<engine::NavMeshAgent>()) {
            agent->setEnabled(true);
            agent->Warp(self->transform()->position());
        }
    });
}

void PlayerBehavior::Unload() { isInitialised = false; }

void PlayerBehavior::OnFrame() {
    if (!isInitialised) return;
    // Hitting comes last in the frame, once the player has moved.
    hitting.Update(false, engine::Time::deltaTime());
}

}  // namespace Veltrane
