/*
 * Walks a worker to the storage named by its active task and keeps it there until there is nothing
 * more to store. OnStart picks the storage and the path, OnUpdate looks for a reason to finish,
 * and OnEnd stops the agent and unlinks the task.
 */
#include "game/workers/StoringState.h"

#include "engine/core/Transform.h"
#include "engine/platform/Random.h"
#include "game/workers/StoreResourcesTask.h"

namespace Veltrane {

void StoringState::OnStart() {
    navMeshAgent->Stop();
    HelperBehavior* worker = Target();
    targetStorage = worker != nullptr ? StorageOf(worker->ActiveTask()) : nullptr;
    engine::Transform* zone = targetStorage ? targetStorage->TakingPointTransform() : nullptr;
    if (zone == nullptr) {
        targetStorage.reset();
        Finish();
        return;
    }
    storageReached = false;
    // Spread over the zone so that several workers do not stand in one spot.
    engine::Vector3 spread = engine::Random::InsideUnitSphere();
    // Only x and z are spread, by less than about one unit each way, so the target keeps the
    // zone's height.
    navMeshAgent->SetWaypoints({zone->position() + engine::Vector3{spread.x, 0.0f, spread.z}});
    navMeshAgent->PathFinished.Add([this] { storageReached = true; });
}

IResourceStorageTarget* StoringState::StorageOf(BaseTask* task) const {
    auto* storing = dynamic_cast<StoreResourcesTask*>(task);
    return storing != nullptr ? storing->StorageBuildingBehavior() : nullptr;
}

void StoringState::OnUpdate() {
    HelperBehavior* worker = Target();
    IResourceStorageTarget* storage = targetStorage.get();
    if (worker == nullptr || storage == nullptr || worker->ActiveTask() == nullptr) {
        Finish();
        return;
    }
    // The last test catches a walk that stopped short of the zone. Once the zone is reached,
    // standing still is expected and no longer ends the state.
    if (storage->IsStorageFull() || !worker->Inventory().HasResource(storage->StoredResources()) ||
        (!storageReached && !navMeshAgent->IsMoving()))
        Finish();
}

void StoringState::OnEnd() {
    navMeshAgent->Stop();
    targetStorage.reset();
    if (HelperBehavior* worker = Target()) worker->UnlinkActiveTask();
}

}  // namespace Veltrane
