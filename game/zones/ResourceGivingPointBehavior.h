#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/zones/IResourceGiver.h"
#include "game/zones/IResourceTaker.h"
#include "game/zones/ResourcePointBehavior.h"

namespace engine {
class Transform;
}

namespace Veltrane {

// The zone of something that gives resources (a storage, a converter's
// output): once per cooldown of its owner it serves one taker inside, the
// first in entry order that can take one of the owner's kinds, trying the
// taker's kinds in its own order. A taker that could take nothing the owner
// holds is told it was rejected, on every attempt.
class ResourceGivingPointBehavior : public ResourcePointBehavior {
public:
    struct TakerEntry {
        engine::Ref<IResourceTaker> taker;
        // Transfers made since it entered.
        int transfers = 0;
    };

    static constexpr const char* kSpawnPositionName = "Resource Spawn Position";

    // Set on the component.
    bool overrideResourceSpawnPoint = false;
    engine::Ref<engine::Transform> resourceSpawnPoint;

    void SetResourceGiver(IResourceGiver* giver) { resourceGiver = giver; }
    IResourceGiver* ResourceGiver() const { return resourceGiver.get(); }
    const std::vector<TakerEntry>& ResourceTakers() const { return resourceTakers; }

    // The marker's position when overridden, else the zone's own.
    engine::Vector3 ResourceSpawnPosition() const;

    void AddResourceCarrier(engine::GameObject& carrier) override;
    void RemoveResourceCarrier(engine::GameObject& carrier) override;

    // Level design: makes the marker one unit above the zone when the
    // override is on and none is set.
    void CreateResourceSpawnPosition();

protected:
    void OnFrame() override;

private:
    // True when the taker was served.
    bool GiveTo(IResourceGiver& giver, TakerEntry& entry);

    engine::Ref<IResourceGiver> resourceGiver;
    std::vector<TakerEntry> resourceTakers;
};

}  // namespace Veltrane
