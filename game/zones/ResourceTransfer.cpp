/*
 * Moves one batch by taking a pooled flying resource, charging the giver, loading the flying
 * resource with the amount and handing it to the taker. The carrier is secured first, so the
 * failure path leaves both sides untouched.
 */
#include "game/zones/ResourceTransfer.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "game/core/currencies/CurrenciesController.h"
#include "game/drops/FlyingResourceBehavior.h"
#include "game/zones/IResourceGiver.h"
#include "game/zones/IResourceTaker.h"

namespace Veltrane {

FlyingResourceBehavior* ResourceTransfer::TakeFlyingResource(CurrencyType type) {
    Currency* currency = CurrenciesController::GetCurrency(type);
    // A missing currency, pool or pooled object, or an object without the behavior, all end as
    // null, which Transfer reports as a failure.
    Pool* pool = currency != nullptr ? currency->Data().FlyingResPool() : nullptr;
    if (pool == nullptr) return nullptr;
    engine::GameObject* object = pool->GetPooledObject();
    return object != nullptr ? object->GetComponent<FlyingResourceBehavior>() : nullptr;
}

bool ResourceTransfer::Transfer(IResourceGiver& giver, IResourceTaker& taker, const Resource& batch) {
    // Taken before the giver pays, so that a kind without flying resources
    // never loses what it gave.
    FlyingResourceBehavior* flying = TakeFlyingResource(batch.currency);
    if (flying == nullptr) {
        engine::Log::Error("[Transfer]: no flying resource for " + ToString(batch.currency) + "; nothing moves");
        return false;
    }
    giver.GiveResource(batch);
    // The start point and amount must be set before TakeResource, which begins the flight.
    flying->InitAtPosition(giver.FlyingResourceSpawnPosition(), batch.amount);
    taker.TakeResource(flying, giver.IsPlayer());
    return true;
}

}  // namespace Veltrane
