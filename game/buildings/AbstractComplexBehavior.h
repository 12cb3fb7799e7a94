/*
 * Drives an unlock chain through three states: waiting for payment, waiting for construction,
 * open. OnWake prepares the full cost and hands the chain's id to the unlockable, so it has to run
 * before Init. Init then asks the points in order whether their step is still pending and sets up
 * the matching state; in play, Purchase and Construct make the later moves. The two "can be" flags
 * and isOpen hold the state, and the subscription methods pass listeners on to whichever point
 * raises the event.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "game/buildings/ConstructionPointBehavior.h"
#include "game/buildings/IUnlockable.h"
#include "game/buildings/IUnlockableComplex.h"
#include "game/resources/ResourcesList.h"

namespace Veltrane {

// An unlock chain: up to three steps, a purchase point paid in resources, a
// construction point hit a number of times, and the thing they open. It
// restores the step reached from the points' records when it initialises,
// moves from step to step as payments land and hits count, and publishes the
// steps for missions and workers.
//
// A chain without a purchase point is open from the start; one without a
// construction point opens when its price is paid.
template <class TUnlockable, class TPurchaser>
class AbstractComplexBehavior : public engine::Component, public IUnlockableComplex {
public:
    // Set on the component.
    std::string id;
    engine::Ref<TUnlockable> unlockable;
    engine::Ref<TPurchaser> purchaser;
    engine::Ref<ConstructionPointBehavior> constructionPoint;
    // OnWake also sets this when there is no purchaser, so it can be true without having been set
    // on the component.
    bool isOpenFromStart = false;
    // Copied into fullCost once, in OnWake; a later change here does not reach Cost().
    std::vector<Resource> cost;
    // The construction point counts as built once its hits reach this number. With 0 it is built
    // at 0 hits, so the chain opens as soon as it is paid.
    std::int32_t constructionHitsRequired = 0;

    bool IsOpen() const { return isOpen; }
    bool IsInitialised() const { return isInitialised; }

    // IUnlockableComplex
    const std::string& ID() const override { return id; }
    bool CanBePurchased() const override { return canBePurchased; }
    bool CanBeConstructed() const override { return canBeConstructed; }
    engine::Vector3 Position() const override { return transform()->position(); }
    const ResourcesList& Cost() const override { return fullCost; }
    // Nothing is left to pay on a chain without a purchase point.
    ResourcesList CostLeft() const override { return purchaser ? purchaser->CostLeft() : ResourcesList{}; }
    std::int32_t ConstructionHitsRequired() const override { return constructionHitsRequired; }
    std::int32_t HitsMade() const override { return constructionPoint ? constructionPoint->HitsMade() : 0; }

    void Purchase() override;
    // Withdraws the offer only: the payments made so far and the chain's step stay as they are.
    void DisablePurchase() override {
        canBePurchased = false;
        if (purchaser) purchaser->Disable();
    }
    void EnablePurchase() override {
        // A chain without a purchaser never becomes purchasable, even when asked to.
        canBePurchased = static_cast<bool>(purchaser);
        if (purchaser) purchaser->Enable();
    }
    // False means there is no purchase point and the callback was dropped, so the caller must not
    // wait for it. The other subscription methods answer in the same way for the point they need.
    bool SubscribeOnPurchased(const engine::Object* owner, Callback callback) override {
        if (!purchaser) return false;
        purchaser->AddOnPurhcased(owner, std::move(callback));
        return true;
    }
    bool UnsubscribeOnPurchased(const engine::Object* owner) override {
        if (!purchaser) return false;
        purchaser->RemoveOnPurhcased(owner);
        return true;
    }
    bool SubscribeOnResourcePlaced(const engine::Object* owner, Callback callback) override {
        if (!purchaser) return false;
        purchaser->AddOnResourcePlaced(owner, std::move(callback));
        return true;
    }
    bool UnsubscribeOnResourcePlaced(const engine::Object* owner) override {
        if (!purchaser) return false;
        purchaser->RemoveOnResourcePlaced(owner);
        return true;
    }

    void Construct() override;
    // While this is in force Construct does nothing, because it checks the same flag.
    void DisableCounstructing() override {
        canBeConstructed = false;
        if (constructionPoint) constructionPoint->Disable();
    }
    void EnableConstructing() override {
        canBeConstructed = static_cast<bool>(constructionPoint);
        if (constructionPoint) constructionPoint->Enable();
    }
    bool SubscribeOnConstructed(const engine::Object* owner, Callback callback) override {
        if (!constructionPoint) return false;
        constructionPoint->OnConstructed.Add(owner, std::move(callback));
        return true;
    }
    bool UnsubscribeOnConstructed(const engine::Object* owner) override {
        if (!constructionPoint) return false;
        constructionPoint->OnConstructed.RemoveOwner(owner);
        return true;
    }
    bool SubscribeOnGotHit(const engine::Object* owner, Callback callback) override {
        if (!constructionPoint) return false;
        constructionPoint->OnGotHit.Add(owner, std::move(callback));
        return true;
    }
    bool UnsubscribeOnGotHit(const engine::Object* owner) override {
        if (!constructionPoint) return false;
        constructionPoint->OnGotHit.RemoveOwner(owner);
        return true;
    }

    engine::Sprite* GetConstrutionIcon() const override {
        return constructionPoint ? constructionPoint->GetConstructionIcon() : nullptr;
    }
    // The last step decides which event means "open": construction when there is a construction
    // point, payment otherwise. A chain with neither point returns false, since it has no event
    // left to wait for.
    bool SubscribeOnFullyUnlocked(const engine::Object* owner, Callback callback) override {
        if (constructionPoint) return SubscribeOnConstructed(owner, std::move(callback));
        return SubscribeOnPurchased(owner, std::move(callback));
    }
    bool UnsubscribeOnFullyUnlocked(const engine::Object* owner) override {
        // Has to choose the point by the same test as the subscription, or the listener would be
        // removed from the wrong event.
        if (constructionPoint) return UnsubscribeOnConstructed(owner);
        return UnsubscribeOnPurchased(owner);
    }

    // At once once the chain has initialised, else when it does.
    void InvokeOrSubscribe(std::function<void()> callback) {
        // Calling an empty std::function throws, so an empty callback is dropped before it can be
        // run or queued.
        if (!callback) return;
        if (isInitialised)
            callback();
        else
            initialisedCallback.push_back(std::move(callback));
    }

    // Whether the chain is open, from the records alone: nothing is spawned
    // or initialised.
    bool LookUpIsOpen() {
        // After Init the live flag answers, and the records are not consulted again.
        if (isInitialised) return isOpen;
        if ((!purchaser && !constructionPoint) || isOpenFromStart) return true;
        // A step the chain does not have counts as done: without a construction point, payment
        // alone makes the chain open.
        const bool paid = !purchaser || purchaser->LookUpPurchased(this);
        const bool built = !constructionPoint || constructionPoint->LookUpConstructed(this);
        return paid && built;
    }

    // Restores the step reached from the records.
    virtual void Init();

protected:
    // A derived class that overrides this must call it, as BuildingComplexBehavior does, or the
    // cost stays empty and the unlockable gets no id.
    void OnWake() override {
        if (!cost.empty()) fullCost = ResourcesList(cost);
        if (!purchaser) isOpenFromStart = true;
        if (!unlockable) {
            engine::Log::Error("Complex behavior with name " + gameObject()->name() +
                               " is missing ref to its unlockable");
            return;
        }
        // Must come before the unlockable is spawned: BuildingBehavior builds the record keys of
        // its upgrades from this id.
        unlockable->SetID(id);
    }

private:
    void SetUpNotPurchased() {
        canBePurchased = true;
        canBeConstructed = false;
        // Construction may not start before the price is paid, so the point stays off until
        // Purchase enables it.
        if (constructionPoint) constructionPoint->Disable();
        if (unlockable) unlockable->SpanwNotUnlocked();
        Report("waits for its price: " + Describe(CostLeft()));
    }
    void SetUpNotConstructed() {
        canBePurchased = false;
        canBeConstructed = true;
        if (constructionPoint) constructionPoint->Enable();
        if (unlockable) unlockable->SpanwNotUnlocked();
        Report("is paid and waits for construction (" + std::to_string(HitsMade()) + "/" +
               std::to_string(constructionHitsRequired) + " hits)");
    }
    // Used when restoring, so the unlockable takes its open look through SpawnUnlocked, without
    // the animation and effects of FullyUnlock.
    void SetUpOpen() {
        canBePurchased = false;
        canBeConstructed = false;
        if (unlockable) unlockable->SpawnUnlocked();
        isOpen = true;
        Report("is open");
    }
    // The open transition in play, with the unlockable's animation.
    void OpenNow() {
        canBePurchased = false;
        canBeConstructed = false;
        // Set before FullyUnlock, so that code running inside it already sees the chain as open.
        isOpen = true;
        Report("opens");
        if (unlockable) unlockable->FullyUnlock();
    }
    void Report(const std::string& what) const { engine::Log::Info("[Unlock]: " + id + " " + what); }
    // Builds the log text for a price: amounts of 5 and 3 give two "amount currency" parts joined
    // by a comma, and an empty list reads "nothing".
    static std::string Describe(const ResourcesList& list) {
        std::string text;
        for (const Resource& r : list) {
            if (!text.empty()) text += ", ";
            text += std::to_string(r.amount) + " " + ToString(r.currency);
        }
        return text.empty() ? "nothing" : text;
    }

    ResourcesList fullCost;
    bool canBePurchased = false;
    bool canBeConstructed = false;
    bool isOpen = false;
    // Decides whether InvokeOrSubscribe runs a callback or queues it, and whether LookUpIsOpen
    // reads the flag or the records.
    bool isInitialised = false;
    // Filled only before the first Init, which empties it, so each queued callback runs once.
    std::vector<std::function<void()>> initialisedCallback;
};

// A point's Init returns true while its step is still pending, so the first true picks the state.
// The order matters: the construction point is not initialised, and offers no work to workers,
// while the price is unpaid. With 2 of 5 hits recorded on a paid chain, the purchaser returns
// false, the construction point true, and the chain waits for the remaining 3.
template <class TUnlockable, class TPurchaser>
void AbstractComplexBehavior<TUnlockable, TPurchaser>::Init() {
    if (isOpenFromStart || !purchaser) {
        if (purchaser) purchaser->Destroy();
        if (constructionPoint) constructionPoint->Destroy();
        SetUpOpen();
    } else if (purchaser->Init(this)) {
        SetUpNotPurchased();
    } else if (constructionPoint && constructionPoint->Init(this)) {
        SetUpNotConstructed();
    } else {
        SetUpOpen();
    }
    // Set before the queue runs, so a callback that itself calls InvokeOrSubscribe is served at
    // once instead of being queued after the list was taken.
    isInitialised = true;
    // The list is moved out first, so nothing a callback does to the member can disturb the loop,
    // and a repeated Init does not run the same callbacks again.
    std::vector<std::function<void()>> queued = std::exchange(initialisedCallback, {});
    for (std::function<void()>& callback : queued) callback();
}

// Does not check the price: the caller decides that it has been met. The chain then either opens
// or turns to its construction point.
template <class TUnlockable, class TPurchaser>
void AbstractComplexBehavior<TUnlockable, TPurchaser>::Purchase() {
    if (purchaser) purchaser->Destroy();
    canBePurchased = false;
    ConstructionPointBehavior* point = constructionPoint.get();
    if (point == nullptr) {
        OpenNow();
        return;
    }
    canBeConstructed = true;
    // SetUpNotPurchased switched the point off, so it is switched on before Init shows its
    // progress and offers its task.
    point->Enable();
    if (point->Init(this)) {
        Report("is paid and waits for construction (" + std::to_string(point->HitsMade()) + "/" +
               std::to_string(constructionHitsRequired) + " hits)");
        return;
    }
    // The construction was complete already (nothing to hit): open now, as
    // the next start would, and tell those waiting for the last step.
    OpenNow();
    point->OnConstructed.Invoke();
}

template <class TUnlockable, class TPurchaser>
void AbstractComplexBehavior<TUnlockable, TPurchaser>::Construct() {
    // OpenNow clears this flag, so a second call cannot run the opening again.
    if (!canBeConstructed) return;
    if (constructionPoint) constructionPoint->Destroy();
    OpenNow();
}

}  // namespace Veltrane
