/*
 * Keeps the number of stacked objects in step with a storage's amount of one kind. Enabling
 * subscribes to the storage and syncs; each change then compares the target count with the objects
 * present and adds or removes just the difference. Disabling unsubscribes and unloads the pile, so
 * the next enabling rebuilds it from the storage.
 */
#include "game/storages/StorageResourcePileBehavior.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "game/storages/SimpleResourceStorageBehavior.h"

namespace Veltrane {

void StorageResourcePileBehavior::OnEnable() {
    SimpleResourceStorageBehavior* storage = storageReference.get();
    if (storage == nullptr) {
        engine::Log::Warning("Storage pile is not referenced. Object name: " + gameObject()->name());
        return;
    }
    subscribedStorage = storage;
    storageSubscription = storage->OnResourcesChanged.Add(this, [this] { OnResourceChanged(); });
    // What the storage already holds (its saved content, or what came in
    // while the pile was off) shows at once, not with the next change.
    OnResourceChanged();
}

void StorageResourcePileBehavior::OnDisable() {
    // The storage subscribed to is remembered apart, since the public storageReference may have
    // been pointed elsewhere while the pile was on.
    if (SimpleResourceStorageBehavior* storage = subscribedStorage.get())
        storage->OnResourcesChanged.Remove(storageSubscription);
    subscribedStorage = nullptr;
    Unload();
}

int StorageResourcePileBehavior::TargetObjectsCount() const {
    const SimpleResourceStorageBehavior* storage = storageReference.get();
    // Answering the present count asks for no change, and a zero capacity never reaches the
    // division below.
    if (storage == nullptr || storage->Capacity() == 0) return ObjectsCount();
    const int amount = storage->GetResourceCount(currencyToVisualise);
    if (visualizationType == ResourcePileVisType::OneToOne) return amount;
    const float share = static_cast<float>(amount) / static_cast<float>(storage->Capacity());
    // Rounding up keeps a small amount visible: 1 of 50 in a pile of 10 gives 0.2, so 1 object; 26
    // gives 5.2, so 6.
    return static_cast<int>(std::ceil(share * static_cast<float>(PileCapacity())));
}

void StorageResourcePileBehavior::OnResourceChanged() {
    const SimpleResourceStorageBehavior* storage = storageReference.get();
    if (storage == nullptr || storage->Capacity() == 0) return;
    const int difference = TargetObjectsCount() - ObjectsCount();
    if (difference > 0) AddResources(difference);
    if (difference < 0) RemoveResources(-difference);
    if (difference != 0) {
        engine::Log::Info("[Storage]: " + gameObject()->name() + " shows " + std::to_string(ObjectsCount()) + " of " +
                          std::to_string(PileCapacity()));
    }
}

}  // namespace Veltrane
