#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/storages/ResourcePileBehaviour.h"
#include "game/storages/ResourcePileVisType.h"

namespace Veltrane {

class SimpleResourceStorageBehavior;

// A pile that follows a storage's amount of its kind while it is enabled:
// an object per resource, or a share of the pile as large as the storage's
// share of its capacity.
class StorageResourcePileBehavior : public ResourcePileBehaviour {
public:
    // Set on the component.
    engine::Ref<SimpleResourceStorageBehavior> storageReference;
    ResourcePileVisType visualizationType = ResourcePileVisType::OneToOne;

    void OnResourceChanged();
    // The number of objects the storage's content asks for.
    int TargetObjectsCount() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<SimpleResourceStorageBehavior> subscribedStorage;
    engine::Subscription storageSubscription;
};

}  // namespace Veltrane
