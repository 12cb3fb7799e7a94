#include "game/workers/StoringState.h"

#include "engine/core/Transform.h"
#include "engine/platform/Random.h"
#include "game/workers/StoreResourcesTask.h"

namespace Veltrane {

void StoringState::OnStart() {
    navMeshAgent->Stop();
    HelperBehavior* worker = Target();
    auto* task = worker != nullptr ? dynamic_cast<StoreResourcesTask*>(worker->ActiveTask()) : nullptr;
    engine::Transform* zone = nullptr;
    targetStorage = task != nullptr ? task->StorageBuildingBehavior() : nullptr;
    if (targetStorage != nullptr) zone = targetStorage->TakingPointTransform();
    if (zone == nullptr) {
        targetStorage = nullptr;
        Finish();
        return;
    }
    storageReached = false;
    // Spread over the zone so that several workers do not stand in one spot.
    engine::Vector3 spread = engine::Random::InsideUnitSphere();
    navMeshAgent->SetWaypoints({zone->position() + engine::Vector3{spread.x, 0.0f, spread.z}});
    navMeshAgent->PathFinished.Add([this] { storageReached = true; });
}

void StoringState::OnUpdate() {
    HelperBehavior* worker = Target();
    if (worker == nullptr || targetStorage == nullptr || worker->ActiveTask() == nullptr) {
        Finish();
        return;
    }
    if (targetStorage->IsStorageFull() || !worker->Inventory().HasResource(targetStorage->StoredResources()) ||
        (!storageReached && !navMeshAgent->IsMoving()))
        Finish();
}

void StoringState::OnEnd() {
    navMeshAgent->Stop();
    targetStorage = nullptr;
    if (HelperBehavior* worker = Target()) worker->UnlinkActiveTask();
}

}  // namespace Veltrane
