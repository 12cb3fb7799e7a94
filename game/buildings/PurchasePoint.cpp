/*
 * Takes payment for an unlock chain and remembers it across loads. Two remainders run side by
 * side: costLeft drops when a resource takes off, displayedCost when it lands. TakeResource
 * handles the first and starts the flight, whose end calls OnPaidResourceArrived for the second.
 * Init has to run first, as it binds the record and sets both remainders from the chain's cost.
 */
#include "game/buildings/PurchasePoint.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "game/buildings/IUnlockableComplex.h"
#include "game/controller/GameController.h"
#include "game/controller/GameData.h"
#include "game/core/audio/AudioController.h"
#include "game/core/save/SaveController.h"
#include "game/core/tween/TweenCase.h"
#include "game/drops/FlyingResourceAnimation.h"
#include "game/drops/FlyingResourceBehavior.h"

namespace Veltrane {

namespace {

std::string Describe(const ResourcesList& list) {
    if (list.empty()) return "nothing";
    std::string text;
    for (const Resource& r : list) {
        if (!text.empty()) text += ", ";
        text += std::to_string(r.amount) + " " + ToString(r.currency);
    }
    return text;
}

}  // namespace

std::string PurchasePoint::Name() const { return unlockableComplex ? unlockableComplex->ID() : gameObject()->name(); }

// Init and LookUpPurchased both come through here, in either order; the first call binds the
// record and later ones keep it, whatever chain they pass.
void PurchasePoint::LoadSave(IUnlockableComplex& complex) {
    if (pointSave.IsBound()) return;
    pointSave = SaveRecord<PurchasePointSave>(complex.ID() + PurchasePointSave::kKeySuffix,
                                              [](PurchasePointSave& record) { record.Init(); });
}

// Returns a reference, so adding to it changes the record itself, or the stand-by list while there
// is no record.
ResourcesList& PurchasePoint::Paid() {
    PurchasePointSave* record = pointSave.get();
    return record != nullptr ? record->Resources() : unsavedPaid;
}

bool PurchasePoint::Init(IUnlockableComplex* complex) {
    unlockableComplex = complex;
    if (complex == nullptr) return false;
    LoadSave(*complex);
    costLeft = complex->Cost() - Paid();
    const PurchasePointSave* record = pointSave.get();
    // Payments are saved at take-off but isBought only at the last landing. A game reloaded
    // between the two finds nothing left to pay with isBought still false, so either condition
    // counts as bought.
    if (costLeft.empty() || (record != nullptr && record->isBought)) {
        Destroy();
        return false;
    }
    // Nothing is in flight yet, so both remainders start equal.
    displayedCost = costLeft;
    if (resourceCanvas) {
        resourceCanvas->gameObject()->SetActive(true);
        resourceCanvas->SetData(displayedCost);
    }
    PopulateRequiredResources();
    gameObject()->SetActive(true);
    return true;
}

bool PurchasePoint::LookUpPurchased(IUnlockableComplex* complex) {
    if (complex == nullptr) return false;
    LoadSave(*complex);
    const PurchasePointSave* record = pointSave.get();
    return (record != nullptr && record->isBought) || (complex->Cost() - Paid()).empty();
}

void PurchasePoint::AddOnPurhcased(const engine::Object* owner, Callback callback) {
    OnPurhcased.Add(owner, std::move(callback));
}
void PurchasePoint::RemoveOnPurhcased(const engine::Object* owner) { OnPurhcased.RemoveOwner(owner); }
void PurchasePoint::AddOnResourcePlaced(const engine::Object* owner, Callback callback) {
    OnResourcePlaced.Add(owner, std::move(callback));
}
void PurchasePoint::RemoveOnResourcePlaced(const engine::Object* owner) { OnResourcePlaced.RemoveOwner(owner); }

void PurchasePoint::Enable() { ResourceTaker::Enable(); }

void PurchasePoint::Disable() { ResourceTaker::Disable(); }

void PurchasePoint::Destroy() {
    if (resourceCanvas) engine::Object::Destroy(resourceCanvas->gameObject());
    engine::Object::Destroy(gameObject());
}

// Answers from costLeft, so resources already in flight are not asked for again; 0 means the
// currency is not needed.
std::int32_t PurchasePoint::RequiredMaxAmount(CurrencyType currency) const {
    for (const Resource& entry : costLeft)
        if (entry.currency == currency) return entry.amount;
    return 0;
}

void PurchasePoint::PopulateRequiredResources() {
    requiredResources.clear();
    for (const Resource& entry : costLeft)
        if (std::find(requiredResources.begin(), requiredResources.end(), entry.currency) == requiredResources.end())
            requiredResources.push_back(entry.currency);
}

void PurchasePoint::TakeResource(FlyingResourceBehavior* flyingResource, bool fromPlayer) {
    if (flyingResource == nullptr) return;
    // Copied now because the landing callback needs the amount even if the flying object is gone
    // by then.
    const Resource one(flyingResource->ResourceType(), flyingResource->Amount());
    // Counted while still in flight: the zone asks only for the rest.
    Paid() += one;
    // With a cost of 10 and 4 paid, sending 3 makes costLeft 3 at once, while displayedCost stays
    // at 6 until the landing brings it to 3.
    if (unlockableComplex) costLeft = unlockableComplex->Cost() - Paid();
    PopulateRequiredResources();
    SaveController::MarkAsSaveIsRequired();

    flyingResource->SetCustomAnimation(customFlyingResourceAnimation.get());
    // The flight can outlast the point or the resource, so the callback holds references and tests
    // each before use.
    engine::Ref<PurchasePoint> self = this;
    engine::Ref<FlyingResourceBehavior> flying = flyingResource;
    auto flight = flyingResource->PlayAnimation(FlyingResourceDestinationTransform(), [self, flying, one] {
        if (flying) flying->gameObject()->SetActive(false);
        if (self) self->OnPaidResourceArrived(one);
    });
    if (fromPlayer) PlayStorageSound(flight);
}

void PurchasePoint::PlayStorageSound(const std::shared_ptr<TweenCase>& flight) {
    AudioClips* clips = AudioController::AudioClips();
    engine::AudioClip* clip = clips != nullptr ? clips->resourcesPickUpFromStorageSound.get() : nullptr;
    GameData* data = GameController::Data();
    if (!flight || clip == nullptr || data == nullptr) return;
    engine::Ref<PurchasePoint> self = this;
    flight->OnTimeReached(data->storageSoundStartTime, [self, clip] {
        // Fetched again because the game data may have changed or gone by the time the sound is
        // due.
        GameData* current = GameController::Data();
        if (self && current != nullptr) current->storageSoundHandler.Play(clip, self->transform()->position());
    });
}

// Runs once per landing. With 3 and 2 still in flight for a shown price of 5, the first landing
// leaves 2 and refreshes the canvas; the second empties it and completes the purchase.
void PurchasePoint::OnPaidResourceArrived(const Resource& one) {
    displayedCost = displayedCost - one;
    if (!displayedCost.empty()) {
        if (resourceCanvas) resourceCanvas->SetData(displayedCost);
        engine::Log::Info("[PurchasePoint]: " + Name() + " got " + Describe(ResourcesList{one}) + "; " +
                          Describe(displayedCost) + " to go");
    } else {
        // Recorded before Purchase and the listeners run, so that LookUpPurchased already answers
        // true if they ask.
        if (PurchasePointSave* record = pointSave.get()) record->isBought = true;
        SaveController::MarkAsSaveIsRequired();
        engine::Log::Info("[PurchasePoint]: " + Name() + " is paid");
        if (unlockableComplex) unlockableComplex->Purchase();
        OnPurhcased.Invoke();
    }
    // Raised for the last landing too, after OnPurhcased.
    OnResourcePlaced.Invoke();
}

}  // namespace Veltrane
