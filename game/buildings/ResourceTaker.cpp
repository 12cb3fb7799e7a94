/*
 * Ties a taker to its zone on waking and turns its intake on and off. The list of required kinds
 * carries that state: Enable has the subclass fill it, Disable empties it, and RequiredResources
 * hands it out.
 */
#include "game/buildings/ResourceTaker.h"

#include "engine/core/Transform.h"
#include "game/zones/ResourceTakingPointBehavior.h"

namespace Veltrane {

void ResourceTaker::OnWake() {
    requiredResources.clear();
    if (resourceTakingPoint) resourceTakingPoint->SetResourceTaker(this);
}

engine::Vector3 ResourceTaker::FlyingResourceDestination() const {
    // Without a zone, flights end at the taker itself.
    return resourceTakingPoint ? resourceTakingPoint->ResourceDestination() : transform()->position();
}

engine::Transform* ResourceTaker::FlyingResourceDestinationTransform() const {
    return resourceTakingPoint ? resourceTakingPoint->ResourceDestinationTransform() : transform();
}

void ResourceTaker::Enable() {
    if (resourceCanvas) resourceCanvas->SetVisible(true);
    PopulateRequiredResources();
}

void ResourceTaker::Disable() {
    if (resourceCanvas) resourceCanvas->SetVisible(false);
    requiredResources.clear();
}

}  // namespace Veltrane
