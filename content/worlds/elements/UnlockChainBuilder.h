#pragma once

#include <string>
#include <vector>

#include "content/worlds/WorldBuilder.h"
#include "game/buildings/AbstractComplexBehavior.h"
#include "game/buildings/ConstructionPointBehavior.h"
#include "game/buildings/PurchasePoint.h"
#include "game/resources/Resource.h"

namespace content {

// The steps of an unlock chain: a purchase point whose taking zone the
// player walks into, and optionally a construction point to hit. Positions
// are in the world.
struct UnlockChainSettings {
    std::string id;
    std::vector<Veltrane::Resource> cost;
    engine::Vector3 purchasePoint;
    bool hasConstructionPoint = false;
    int constructionHitsRequired = 0;
    engine::Vector3 constructionPoint;
};

class UnlockChainBuilder {
public:
    static constexpr engine::Vector3 kZoneSize{2.0f, 2.0f, 2.0f};

    // Puts the steps under the chain's object and sets the chain's fields.
    template <class Chain>
    static void Build(engine::GameObject& chainObject, Chain& chain, const UnlockChainSettings& settings) {
        chain.id = settings.id;
        chain.cost = settings.cost;
        chain.constructionHitsRequired = settings.constructionHitsRequired;
        chain.purchaser = PurchasePoint(chainObject, settings.purchasePoint);
        if (settings.hasConstructionPoint)
            chain.constructionPoint = ConstructionPoint(chainObject, settings.constructionPoint);
    }

    static Veltrane::PurchasePoint* PurchasePoint(engine::GameObject& parent, engine::Vector3 position);
    static Veltrane::ConstructionPointBehavior* ConstructionPoint(engine::GameObject& parent, engine::Vector3 position);
};

}  // namespace content
