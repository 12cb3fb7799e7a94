#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/buildings/IPurchaser.h"
#include "game/buildings/PurchasePointSave.h"
#include "game/buildings/ResourceTaker.h"
#include "game/core/save/SaveRecord.h"
#include "game/resources/ResourcesList.h"

namespace Veltrane {

class FlyingResourceAnimation;
class FlyingResourceBehavior;
class IUnlockableComplex;
class TweenCase;

// The payment step of an unlock chain: its taking zone pulls the price from
// the carriers that step in. A payment counts the moment it takes off (the
// zone then asks for less) and shows on the canvas when it lands; the
// landing that empties the shown price completes the purchase.
class PurchasePoint : public ResourceTaker, public IPurchaser {
public:
    // Set on the component: the flight of paid resources; none keeps each one's own.
    engine::Ref<FlyingResourceAnimation> customFlyingResourceAnimation;

    engine::Event<> OnPurhcased;
    engine::Event<> OnResourcePlaced;

    IUnlockableComplex* UnlockableComplex() const { return unlockableComplex.get(); }
    const ResourcesList& DisplayedCost() const { return displayedCost; }
    // The record; none before Init or LookUpPurchased, or while no save is loaded.
    PurchasePointSave* PointSave() const { return pointSave.get(); }

    // IPurchaser
    bool Init(IUnlockableComplex* complex) override;
    const ResourcesList& CostLeft() const override { return costLeft; }
    void AddOnPurhcased(const engine::Object* owner, Callback callback) override;
    void RemoveOnPurhcased(const engine::Object* owner) override;
    void AddOnResourcePlaced(const engine::Object* owner, Callback callback) override;
    void RemoveOnResourcePlaced(const engine::Object* owner) override;
    void Enable() override;
    void Disable() override;
    void Destroy() override;
    void UpdateCostInEditor(const std::vector<Resource>& /*cost*/) override {}
    bool LookUpPurchased(IUnlockableComplex* complex) override;

    // IResourceTaker
    void TakeResource(FlyingResourceBehavior* flyingResource, bool fromPlayer) override;
    std::int32_t RequiredMaxAmount(CurrencyType currency) const override;
    bool IsResourceTakingBlocked() const override { return false; }
    void PopulateRequiredResources() override;

private:
    void LoadSave(IUnlockableComplex& complex);
    // The resources sent so far, kept in the record.
    ResourcesList& Paid();
    void OnPaidResourceArrived(const Resource& one);
    void PlayStorageSound(const std::shared_ptr<TweenCase>& flight);
    std::string Name() const;

    engine::Ref<IUnlockableComplex> unlockableComplex;
    SaveRecord<PurchasePointSave> pointSave;
    // What is paid while no save store is loaded: kept for this run only.
    ResourcesList unsavedPaid;
    ResourcesList costLeft;
    ResourcesList displayedCost;
};

}  // namespace Veltrane
