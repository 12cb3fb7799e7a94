/*
 * Brings a worker to the rim of a construction point and keeps it at work there. OnStart turns the
 * worker's active task into a point and sets a single waypoint; the end of that path calls
 * PointReached, which starts the hitting animation. OnUpdate watches for the end of the job, and
 * OnEnd gives the task back.
 */
#include "game/workers/BuildingState.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "game/buildings/ConstructionPointBehavior.h"
#include "game/workers/ConstructionTask.h"
#include "game/workers/HelperGraphics.h"

namespace Veltrane {

void BuildingState::OnStart() {
    navMeshAgent->Stop();
    HelperBehavior* worker = Target();
    auto* task = worker != nullptr ? dynamic_cast<ConstructionTask*>(worker->ActiveTask()) : nullptr;
    ConstructionPointBehavior* point = task != nullptr ? task->ConstructionPoint() : nullptr;
    // No worker, a task of another kind or a point that is gone leaves nothing to walk to, so the
    // state ends before it subscribes to the path.
    if (point == nullptr) {
        Finish();
        return;
    }
    targetConstructionPoint = point;
    worker->SetTargetHitableObject(point);
    engine::Vector3 size = point->BoxSize();
    // Radius of the circle through the box's corners: a 6 by 8 footprint gives 0.5 * sqrt(36 + 64)
    // = 5, so the waypoint stays outside the walls from whichever side the worker comes.
    float halfDiagonal = 0.5f * std::sqrt(size.x * size.x + size.z * size.z);
    engine::Vector3 position = point->transform()->position();
    navMeshAgent->SetWaypoints({position + (worker->Position() - position).normalized() * halfDiagonal});
    navMeshAgent->PathFinished.Add([this] { PointReached(); });
}

void BuildingState::PointReached() {
    ConstructionPointBehavior* point = targetConstructionPoint.get();
    HelperBehavior* worker = Target();
    if (point == nullptr || worker == nullptr) return;
    if (!point->IsBuilt())
        if (HelperGraphics* model = worker->Graphics()) point->ActivateInteractionAnimation(model->Interaction());
    engine::Vector3 facing = point->transform()->position() - worker->Position();
    // Without the height the worker turns about the vertical axis alone; standing exactly on the
    // centre gives no direction, so the turn is skipped.
    facing.y = 0.0f;
    if (facing.sqrMagnitude() > 0.0f) worker->transform()->setRotation(engine::Quaternion::LookRotation(facing));
}

void BuildingState::OnUpdate() {
    HelperBehavior* worker = Target();
    BaseTask* task = worker != nullptr ? worker->ActiveTask() : nullptr;
    // A destroyed task reads as null here, because the worker holds it weakly.
    if (task == nullptr || !task->IsActive()) {
        Finish();
        return;
    }
    if (ConstructionPointBehavior* point = targetConstructionPoint.get(); point != nullptr && point->IsBuilt())
        Finish();
}

void BuildingState::OnEnd() {
    navMeshAgent->Stop();
    targetConstructionPoint.reset();
    if (HelperBehavior* worker = Target()) {
        worker->DisableInteraction();
        worker->UnlinkActiveTask();
    }
}

}  // namespace Veltrane
