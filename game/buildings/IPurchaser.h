#pragma once

#include <functional>

#include "game/resources/Resource.h"
#include "game/resources/ResourcesList.h"

namespace engine {
class Object;
}

namespace Veltrane {

class IUnlockableComplex;

// The payment step of an unlock chain.
class IPurchaser {
public:
    using Callback = std::function<void()>;

    virtual ~IPurchaser() = default;

    // True while the purchase is pending and the point stays; false when it
    // was already bought (the point has removed itself).
    virtual bool Init(IUnlockableComplex* unlockableComplex) = 0;
    virtual const ResourcesList& CostLeft() const = 0;
    virtual void AddOnPurhcased(const engine::Object* owner, Callback callback) = 0;
    virtual void RemoveOnPurhcased(const engine::Object* owner) = 0;
    virtual void AddOnResourcePlaced(const engine::Object* owner, Callback callback) = 0;
    virtual void RemoveOnResourcePlaced(const engine::Object* owner) = 0;
    virtual void Enable() = 0;
    virtual void Disable() = 0;
    virtual void Destroy() = 0;
    // Editor preview only.
    virtual void UpdateCostInEditor(const std::vector<Resource>& cost) = 0;
    virtual bool LookUpPurchased(IUnlockableComplex* unlockableComplex) = 0;
};

}  // namespace Veltrane
