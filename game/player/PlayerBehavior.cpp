#include "game/player/PlayerBehavior.h"

#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/navigation/NavMeshController.h"

namespace Veltrane {

void PlayerBehavior::Initialise() {
    isInitialised = true;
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

}  // namespace Veltrane
