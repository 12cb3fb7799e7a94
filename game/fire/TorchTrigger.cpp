#include "game/fire/TorchTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/core/Wait.h"
#include "engine/physics/Collider.h"
#include "game/controller/GameController.h"

namespace Veltrane {

void TorchTrigger::OnTriggerBegin(engine::Collider& other) {
    if (!other.gameObject()->CompareTag(kCreatureTag) || !GameController::instance) return;
    StopRoutine(torchCoroutine);
    torchCoroutine = StartRoutine(WaitForCreature());
}

// What the light does to the creature is not settled: the wait changes nothing.
engine::Routine TorchTrigger::WaitForCreature() { co_await engine::Wait::Seconds(kCreatureWaitSeconds); }

void TorchTrigger::OnDisable() {
    // Disabling comes with the scene's teardown too, when the game controller
    // may be gone already.
    if (GameController::instance) GameController::instance->isInside = false;
}

}  // namespace Veltrane
