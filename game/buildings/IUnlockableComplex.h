#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/math/Vector3.h"
#include "game/resources/ResourcesList.h"

namespace engine {
class Object;
class Sprite;
}  // namespace engine

namespace Veltrane {

// An unlock chain as points, missions and workers see it: a purchase step,
// a construction step and the thing they open, with the events of each step.
//
// Subscriptions are held per owner: Unsubscribe removes what that owner added
// to the event, and a destroyed owner's callbacks are dropped. Each returns
// false, doing nothing, when the step that raises the event is absent.
class IUnlockableComplex {
public:
    using Callback = std::function<void()>;

    virtual ~IUnlockableComplex() = default;

    virtual const std::string& ID() const = 0;
    virtual bool CanBePurchased() const = 0;
    virtual bool CanBeConstructed() const = 0;
    virtual engine::Vector3 Position() const = 0;
    virtual const ResourcesList& Cost() const = 0;
    virtual ResourcesList CostLeft() const = 0;
    virtual std::int32_t ConstructionHitsRequired() const = 0;
    virtual std::int32_t HitsMade() const = 0;

    virtual void Purchase() = 0;
    virtual void DisablePurchase() = 0;
    virtual void EnablePurchase() = 0;
    virtual bool SubscribeOnPurchased(const engine::Object* owner, Callback callback) = 0;
    virtual bool UnsubscribeOnPurchased(const engine::Object* owner) = 0;
    virtual bool SubscribeOnResourcePlaced(const engine::Object* owner, Callback callback) = 0;
    virtual bool UnsubscribeOnResourcePlaced(const engine::Object* owner) = 0;

    virtual void Construct() = 0;
    virtual void DisableCounstructing() = 0;
    virtual void EnableConstructing() = 0;
    virtual bool SubscribeOnConstructed(const engine::Object* owner, Callback callback) = 0;
    virtual bool UnsubscribeOnConstructed(const engine::Object* owner) = 0;
    virtual bool SubscribeOnGotHit(const engine::Object* owner, Callback callback) = 0;
    virtual bool UnsubscribeOnGotHit(const engine::Object* owner) = 0;

    virtual engine::Sprite* GetConstrutionIcon() const = 0;
    // The last step's event: construction when there is a construction
    // point, else the purchase. It does not look at IsOpen: on an open chain
    // the callback is never called, so callers test IsOpen first.
    virtual bool SubscribeOnFullyUnlocked(const engine::Object* owner, Callback callback) = 0;
    virtual bool UnsubscribeOnFullyUnlocked(const engine::Object* owner) = 0;
};

}  // namespace Veltrane
