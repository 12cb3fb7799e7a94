#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/buildings/ResourceCanvas.h"
#include "game/zones/IResourceTaker.h"

namespace engine {
class Transform;
}

namespace Veltrane {

class ResourceTakingPointBehavior;

// The common base of what takes resources through a taking zone (purchase
// points, storages): it owns the zone, shows what it takes on its canvas and
// takes nothing while disabled.
class ResourceTaker : public engine::Component, public IResourceTaker {
public:
    // Set on the component.
    engine::Ref<ResourceCanvas> resourceCanvas;
    engine::Ref<ResourceTakingPointBehavior> resourceTakingPoint;

    const std::vector<CurrencyType>& RequiredResources() const override { return requiredResources; }
    engine::Vector3 FlyingResourceDestination() const override;
    void Rejected() override {}

    // Shows the canvas and takes what is needed again.
    virtual void Enable();
    // Hides the canvas and takes nothing, so the zone stops sending.
    virtual void Disable();
    virtual void PopulateRequiredResources() = 0;

protected:
    void OnWake() override;
    // What flights to this taker follow: the zone's destination.
    engine::Transform* FlyingResourceDestinationTransform() const;

    std::vector<CurrencyType> requiredResources;
};

}  // namespace Veltrane
