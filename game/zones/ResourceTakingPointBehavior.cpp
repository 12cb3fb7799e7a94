/*
 * Collects resources for the zone's owner from the givers standing inside. Entering and leaving
 * edit `resourceGivers`; each frame OnFrame gives every listed giver a turn in TakeFrom until the
 * owner needs nothing more. TakeFrom checks that giver's cooldown and block, gathers the kinds it
 * can pay, and sends one random kind through ResourceTransfer. The transfer counts kept per giver
 * make its batches grow while it stays.
 */
#include "game/zones/ResourceTakingPointBehavior.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/core/utils/CoreExtensions.h"
#include "game/resources/Resource.h"
#include "game/zones/ResourceTransfer.h"

namespace Veltrane {

namespace {
constexpr engine::Vector3 kDestinationOffset{0.0f, 1.0f, 0.0f};
}  // namespace

engine::Vector3 ResourceTakingPointBehavior::ResourceDestination() const {
    if (overrideResourceDestination && resourceDestinationPoint) return resourceDestinationPoint->position();
    return transform()->position() + kDestinationOffset;
}

engine::Transform* ResourceTakingPointBehavior::ResourceDestinationTransform() {
    // A marker set on the component is returned as it is and is not moved here.
    if (overrideResourceDestination && resourceDestinationPoint) return resourceDestinationPoint.get();
    // Made on first request and kept for later ones; if that transform is gone, a new one is made.
    if (!defaultDestination) {
        engine::GameObject* marker = engine::GameObject::Create(kDestinationName, transform());
        defaultDestination = marker->transform();
    }
    // Placed again on every call, so a reused marker returns to the zone's current destination.
    defaultDestination->setPosition(ResourceDestination());
    return defaultDestination.get();
}

void ResourceTakingPointBehavior::CreateResourceDestination() {
    // This fills the component's own override marker, which is separate from `defaultDestination`.
    if (!overrideResourceDestination || resourceDestinationPoint) return;
    engine::GameObject* marker = engine::GameObject::Create(kDestinationName, transform());
    marker->transform()->setPosition(transform()->position() + kDestinationOffset);
    resourceDestinationPoint = marker->transform();
}

void ResourceTakingPointBehavior::AddResourceCarrier(engine::GameObject& carrier) {
    auto* giver = carrier.GetComponent<IResourceGiver>();
    if (giver == nullptr)
        throw std::runtime_error("Game Object " + carrier.name() + " does not implement IResourceGiver interface");
    const bool present = std::any_of(resourceGivers.begin(), resourceGivers.end(),
                                     [giver](const GiverEntry& entry) { return entry.giver == giver; });
    // A second entry for the same giver would give it two turns a frame, so a listed giver is left
    // alone with its count.
    if (!present) resourceGivers.push_back({giver, 0});
}

void ResourceTakingPointBehavior::RemoveResourceCarrier(engine::GameObject& carrier) {
    auto* giver = carrier.GetComponent<IResourceGiver>();
    if (giver == nullptr)
        throw std::runtime_error("Game Object " + carrier.name() + " does not implement IResourceGiver interface");
    std::erase_if(resourceGivers, [giver](const GiverEntry& entry) { return entry.giver == giver; });
}

void ResourceTakingPointBehavior::ForgetGoneGivers() {
    std::erase_if(resourceGivers, [](const GiverEntry& entry) { return !entry.giver; });
}

void ResourceTakingPointBehavior::OnFrame() {
    IResourceTaker* taker = resourceTaker.get();
    // An owner that needs nothing ends the frame before the giver list is touched.
    if (taker == nullptr || taker->RequiredResources().empty()) return;
    ForgetGoneGivers();
    if (resourceGivers.empty()) return;
    const float now = engine::Time::time();
    // Counts rise after every giver had its turn, so each gives at most one
    // batch this frame.
    std::vector<bool> gave(resourceGivers.size(), false);
    for (std::size_t i = 0; i < resourceGivers.size(); ++i) {
        IResourceGiver* giver = resourceGivers[i].giver.get();
        if (giver != nullptr) gave[i] = TakeFrom(*giver, resourceGivers[i].transfers, *taker, now);
        // Asked again after each turn, since a transfer may have met the last need; the remaining
        // givers then keep their stock.
        if (taker->RequiredResources().empty()) break;
    }
    // Bounded by both sizes, because `gave` was sized before the transfers ran.
    for (std::size_t i = 0; i < gave.size() && i < resourceGivers.size(); ++i)
        if (gave[i]) ++resourceGivers[i].transfers;
}

bool ResourceTakingPointBehavior::TakeFrom(IResourceGiver& giver, int transfers, IResourceTaker& taker, float now) {
    // The cooldown is read from the giver, so one that has just given doesn't hold up the others.
    // An elapsed time equal to the cooldown is enough.
    if (now - giver.LastTimeResourceGiven() < cooldown || giver.IsResourceGivingBlocked()) return false;
    const std::int32_t batch = BatchSize(transfers);
    std::vector<ShuffledResData> candidates;
    for (CurrencyType type : taker.RequiredResources()) {
        const std::int32_t available = std::min(giver.GetResourceCount(type), taker.RequiredMaxAmount(type));
        // `availableResources` gets what both sides allow and `amount` the batch size; kinds
        // without a single unit to move are left out.
        if (available >= 1) candidates.push_back({type, available, batch});
    }
    // Without the shuffle, the first payable kind in the owner's order would be tried first every
    // time.
    CoreExtensions::Shuffle(candidates);
    for (const ShuffledResData& candidate : candidates) {
        // With 7 in stock, room for 5 and a batch of 2, 2 units move; with room for 1, only 1
        // does.
        const Resource batchOf(candidate.type, std::min(candidate.amount, candidate.availableResources));
        if (!giver.HasResource(batchOf)) continue;
        // The first kind the giver confirms decides the turn. If its transfer fails, no other kind
        // is tried and the count doesn't rise.
        return ResourceTransfer::Transfer(giver, taker, batchOf);
    }
    return false;
}

}  // namespace Veltrane
