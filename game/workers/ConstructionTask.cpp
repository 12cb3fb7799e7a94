/*
 * Offers a construction point as a job that workers can share. The constructor works out four
 * positions round the box, IsPathExists probes them, and Validate asks the point itself whether it
 * still wants help.
 */
#include "game/workers/ConstructionTask.h"

#include "engine/physics/BoxCollider.h"
#include "game/buildings/ConstructionPointBehavior.h"
#include "game/workers/HelperBehavior.h"
#include "game/workers/NavMeshAgentBehaviour.h"

namespace Veltrane {

ConstructionTask::ConstructionTask(ConstructionPointBehavior* point)
    : BaseTask(HelperTaskType::Building, point != nullptr ? point->transform() : nullptr, kPriority, false, 0.0f),
      constructionPointBehavior(point) {
    if (point == nullptr) return;
    // Worked out once, so a point moved later keeps its old positions. A 4 by 6 box centred on x
    // 10, z 10 gives x 12 and 8, then z 13 and 7.
    engine::Vector3 size = point->BoxSize();
    engine::Vector3 position = point->transform()->position();
    // Along the world axes: the box's own rotation is not taken into account.
    raycastPositions = {
        position + engine::Vector3{size.x / 2.0f, 0.0f, 0.0f}, position - engine::Vector3{size.x / 2.0f, 0.0f, 0.0f},
        position + engine::Vector3{0.0f, 0.0f, size.z / 2.0f}, position - engine::Vector3{0.0f, 0.0f, size.z / 2.0f}};
}

bool ConstructionTask::IsPathExists(HelperBehavior& worker) const {
    // Also covers a task built on a null point, whose four positions are still at the origin.
    if (!constructionPointBehavior) return false;
    // One reachable side is enough, so a point with three sides blocked can still be built.
    for (const engine::Vector3& point : raycastPositions)
        if (worker.NavMeshAgentBehaviour().PathExists(point)) return true;
    return false;
}

bool ConstructionTask::Validate(const HelperBehavior& /*worker*/) const {
    ConstructionPointBehavior* point = constructionPointBehavior.get();
    return point != nullptr && point->IsHelperTaskActive() && point->IsActive();
}

bool ConstructionTask::GetStateMachineState(HelperStateMachineState& state) const {
    state = HelperStateMachineState::Building;
    return true;
}

}  // namespace Veltrane
