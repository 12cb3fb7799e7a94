/*
 * Walks a worker up to the hittable object of its task and keeps it hitting until the health is
 * gone. OnStart sets the waypoint, and the end of the path calls TargetReached, which either
 * starts the hitting or ends the state. The isGathering flag separates the walk from the work, and
 * OnUpdate treats the two differently. OnEnd clears the target and gives the task back.
 */
#include "game/workers/GatheringState.h"

#include "engine/core/Transform.h"
#include "game/sources/AbstractHitableBehavior.h"
#include "game/workers/HelperGraphics.h"
#include "game/workers/HittableTask.h"

namespace Veltrane {

HittableTask* GatheringState::Task() const {
    HelperBehavior* worker = Target();
    return worker != nullptr ? dynamic_cast<HittableTask*>(worker->ActiveTask()) : nullptr;
}

bool GatheringState::TargetIsSpent() const {
    HittableTask* task = Task();
    // A task that was destroyed or is of another kind counts as spent, so callers need no null
    // test of their own.
    return task == nullptr || task->HittableHealth() <= 0.0f;
}

void GatheringState::OnStart() {
    isGathering = false;
    navMeshAgent->Stop();
    HelperBehavior* worker = Target();
    HittableTask* task = Task();
    AbstractHitableBehavior* hittable = task != nullptr ? task->Hittable() : nullptr;
    if (worker == nullptr || hittable == nullptr) {
        Finish();
        return;
    }
    target = hittable;
    worker->SetTargetHitableObject(hittable);
    engine::Vector3 targetPosition = hittable->transform()->position();
    // About a unit short of the target, on the worker's own side.
    engine::Vector3 waypoint = targetPosition + (worker->Position() - targetPosition).normalized();
    navMeshAgent->SetWaypoints({waypoint});
    navMeshAgent->PathFinished.Add([this] { TargetReached(); });
}

void GatheringState::TargetReached() {
    HelperBehavior* worker = Target();
    AbstractHitableBehavior* hittable = target.get();
    // A spent target ends the job here; there is nothing left to swing at.
    if (worker == nullptr || hittable == nullptr || TargetIsSpent()) {
        Finish();
        return;
    }
    // A path may end early. The waypoint lies one unit from the target, so a limit of 2 leaves
    // about one unit of slack; height counts in this distance too.
    if (engine::Vector3::Distance(worker->Position(), hittable->transform()->position()) > kWorkDistance) {
        Finish();
        return;
    }
    isGathering = true;
    navMeshAgent->Stop();
    if (HelperGraphics* model = worker->Graphics()) hittable->ActivateInteractionAnimation(model->Interaction());
}

void GatheringState::OnUpdate() {
    // Checked during the walk as well, so the worker turns away from a target that runs out before
    // it arrives.
    if (target && TargetIsSpent()) {
        Finish();
        return;
    }
    if (isGathering) {
        HelperBehavior* worker = Target();
        // Repeated on each update because one call covers just part of the remaining turn and
        // distance.
        if (worker != nullptr && target) worker->SnapToHittable(*target);
    } else if (!navMeshAgent->IsMoving()) {
        // The worker stands still without having begun to hit; without this the state would hold
        // the task and wait on.
        Finish();
    }
}

void GatheringState::OnEnd() {
    if (HelperBehavior* worker = Target()) {
        worker->DisableInteraction();
        navMeshAgent->Stop();
        isGathering = false;
        target.reset();
        // Comes after the target is dropped and resets the task, ending this worker's claim on it.
        worker->UnlinkActiveTask();
    }
}

}  // namespace Veltrane
