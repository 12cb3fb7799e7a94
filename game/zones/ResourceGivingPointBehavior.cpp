/*
 * Hands the owner's resources to the takers standing in the zone, one served taker per cooldown.
 * Entering and leaving edit `resourceTakers`; each frame OnFrame checks the owner's cooldown and
 * block, then offers takers in entry order to GiveTo until one is served. GiveTo sizes the batch
 * from that taker's own transfer count and leaves the move to ResourceTransfer. Nothing happens
 * until SetResourceGiver has named an owner.
 */
#include "game/zones/ResourceGivingPointBehavior.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/resources/Resource.h"
#include "game/zones/ResourceTransfer.h"

namespace Veltrane {

engine::Vector3 ResourceGivingPointBehavior::ResourceSpawnPosition() const {
    if (overrideResourceSpawnPoint && resourceSpawnPoint) return resourceSpawnPoint->position();
    return transform()->position();
}

void ResourceGivingPointBehavior::CreateResourceSpawnPosition() {
    // An already set marker is kept, so repeated calls create no second one.
    if (!overrideResourceSpawnPoint || resourceSpawnPoint) return;
    engine::GameObject* marker = engine::GameObject::Create(kSpawnPositionName, transform());
    marker->transform()->setPosition(transform()->position() + engine::Vector3{0.0f, 1.0f, 0.0f});
    resourceSpawnPoint = marker->transform();
}

void ResourceGivingPointBehavior::AddResourceCarrier(engine::GameObject& carrier) {
    auto* taker = carrier.GetComponent<IResourceTaker>();
    if (taker == nullptr)
        throw std::runtime_error("Game Object " + carrier.name() + " does not implement IResourceTaker interface");
    const bool present = std::any_of(resourceTakers.begin(), resourceTakers.end(),
                                     [taker](const TakerEntry& entry) { return entry.taker == taker; });
    // A taker already listed keeps its place and its count. Leaving erases the entry, so coming
    // back starts again at the end of the list with batches of 1.
    if (!present) resourceTakers.push_back({taker, 0});
}

void ResourceGivingPointBehavior::RemoveResourceCarrier(engine::GameObject& carrier) {
    auto* taker = carrier.GetComponent<IResourceTaker>();
    if (taker == nullptr)
        throw std::runtime_error("Game Object " + carrier.name() + " does not implement IResourceTaker interface");
    std::erase_if(resourceTakers, [taker](const TakerEntry& entry) { return entry.taker == taker; });
}

void ResourceGivingPointBehavior::OnFrame() {
    IResourceGiver* giver = resourceGiver.get();
    if (giver == nullptr) return;
    // Strictly greater: a giving zone waits one frame longer than a taking
    // zone with the same cooldown.
    if (!(engine::Time::time() - giver->LastTimeResourceGiven() > cooldown)) return;
    if (giver->IsResourceGivingBlocked()) return;
    // Refs whose component is gone are dropped first, so the copy below starts with live takers.
    std::erase_if(resourceTakers, [](const TakerEntry& entry) { return !entry.taker; });
    // A copy: a taker told it was rejected may leave meanwhile.
    const std::vector<TakerEntry> takers = resourceTakers;
    for (const TakerEntry& snapshot : takers) {
        // Looked up again for each taker, because an earlier Rejected call may have changed the
        // live list. The count must also rise in the live entry, not in the copy.
        auto entry = std::find_if(resourceTakers.begin(), resourceTakers.end(),
                                  [&](const TakerEntry& e) { return e.taker == snapshot.taker; });
        if (entry == resourceTakers.end() || !entry->taker) continue;
        // A taker that got nothing doesn't use up the turn; the next one is tried in the same
        // frame.
        if (GiveTo(*giver, *entry)) return;
    }
}

bool ResourceGivingPointBehavior::GiveTo(IResourceGiver& giver, TakerEntry& entry) {
    IResourceTaker& taker = *entry.taker;
    if (taker.IsResourceTakingBlocked()) return false;
    const std::vector<CurrencyType> kinds = taker.RequiredResources();
    const std::int32_t batch = BatchSize(entry.transfers);
    for (CurrencyType type : kinds) {
        // Bounded by both sides: with 5 in stock, room for 3 and a batch of 4, 3 units move.
        const std::int32_t available = std::min(giver.GetResourceCount(type), taker.RequiredMaxAmount(type));
        if (available < 1) continue;
        const Resource batchOf(type, std::min(available, batch));
        if (!giver.HasResource(batchOf)) continue;
        // A failed transfer gives nothing and ends this taker's attempt without a rejection,
        // leaving its count as it was.
        if (!ResourceTransfer::Transfer(giver, taker, batchOf)) return false;
        ++entry.transfers;
        return true;
    }
    // Reached when no kind could be handed over, also when the taker asks for none. An owner with
    // empty stock rejects nobody.
    if (giver.HasResources()) taker.Rejected();
    return false;
}

}  // namespace Veltrane
