/*
 * Sends an idle worker to a rest position, seats it on arrival and keeps its emote bubble up to
 * date while it sits. The isSitting flag links the path callback to OnUpdate, and OnEnd undoes
 * both the pose and the bubble.
 */
#include "game/workers/WaitingForTaskState.h"

#include "game/energy/EnergyController.h"

namespace Veltrane {

void WaitingForTaskState::OnStart() {
    isSitting = false;
    HelperBehavior* worker = Target();
    if (worker == nullptr) return;
    navMeshAgent->Stop();
    navMeshAgent->SetWaypoints({worker->GetRestPosition()});
    navMeshAgent->PathFinished.Add([this] { RestPositionReached(); });
}

void WaitingForTaskState::RestPositionReached() {
    isSitting = true;
    if (HelperBehavior* worker = Target()) worker->ActivateSittingAnimation();
}

void WaitingForTaskState::OnUpdate() {
    // No bubble is asked for during the walk, only after RestPositionReached.
    if (!isSitting) return;
    HelperBehavior* worker = Target();
    if (worker == nullptr) return;
    bool hungry = EnergyController::IsEnergySystemEnabled() && EnergyController::EnergyPoints() == 0.0f;
    worker->EmoteBehavior().Show(hungry ? EmoteType::Hunger : EmoteType::StorageIsFull);
}

void WaitingForTaskState::OnEnd() {
    isSitting = false;
    if (HelperBehavior* worker = Target()) {
        worker->DisableSittingAnimation();
        worker->EmoteBehavior().Hide();
    }
}

}  // namespace Veltrane
