#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/core/currencies/CurrencyType.h"
#include "game/zones/IResourceGiver.h"
#include "game/zones/IResourceTaker.h"
#include "game/zones/ResourcePointBehavior.h"

namespace engine {
class Transform;
}

namespace Veltrane {

// The zone of something that takes resources (a purchase point, a storage):
// every giver inside hands over one batch per frame, subject to its own
// cooldown, of a kind the owner still needs, picked at random among the kinds
// the giver can pay.
class ResourceTakingPointBehavior : public ResourcePointBehavior {
public:
    struct ShuffledResData {
        CurrencyType type = CurrencyType::Coins;
        std::int32_t availableResources = 0;
        std::int32_t amount = 0;
    };
    struct GiverEntry {
        engine::Ref<IResourceGiver> giver;
        // Transfers made since it entered.
        int transfers = 0;
    };

    static constexpr const char* kDestinationName = "Resource Destination";

    // Set on the component.
    bool overrideResourceDestination = false;
    engine::Ref<engine::Transform> resourceDestinationPoint;

    void SetResourceTaker(IResourceTaker* taker) { resourceTaker = taker; }
    IResourceTaker* ResourceTaker() const { return resourceTaker.get(); }
    const std::vector<GiverEntry>& ResourceGivers() const { return resourceGivers; }

    // The marker's position when overridden, else one unit above the zone.
    engine::Vector3 ResourceDestination() const;
    // A transform at ResourceDestination for flights to follow.
    engine::Transform* ResourceDestinationTransform();

    void AddResourceCarrier(engine::GameObject& carrier) override;
    void RemoveResourceCarrier(engine::GameObject& carrier) override;

    // Level design: makes the marker one unit above the zone when the
    // override is on and none is set.
    void CreateResourceDestination();

protected:
    void OnFrame() override;

private:
    // True when the giver handed over a batch.
    bool TakeFrom(IResourceGiver& giver, int transfers, IResourceTaker& taker, float now);
    void ForgetGoneGivers();

    engine::Ref<IResourceTaker> resourceTaker;
    std::vector<GiverEntry> resourceGivers;
    engine::Ref<engine::Transform> defaultDestination;
};

}  // namespace Veltrane
