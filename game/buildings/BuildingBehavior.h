#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/buildings/AnimationForUnlockable.h"
#include "game/buildings/IUnlockable.h"
#include "game/upgrades/BuildingUpgradeContainer.h"
#include "game/upgrades/UpgradesTrigger.h"
#include "game/world/IWorldElement.h"

namespace engine {
class GameObject;
}

namespace Veltrane {

// The base of every building an unlock chain opens. Opened in play it shows
// its open look at once, buzzes, plays the shared appear sound, and rebuilds
// the navigation mesh once its unlock animation has run.
class BuildingBehavior : public engine::Component, public IUnlockable, public IWorldElement {
public:
    static constexpr int kInitialisationOrder = 2;

    // Set on the component; either look may be empty.
    engine::Ref<engine::GameObject> openedVisuals;
    engine::Ref<engine::GameObject> closedVisuals;
    engine::Ref<AnimationForUnlockable> unlockAnimation;

    // Set on the component: the building's own upgrades, the trigger that
    // opens the upgrades page with them (may be empty), and whether the main
    // upgrades page lists them too.
    std::vector<BuildingUpgradeContainer> buildingUpgrades;
    engine::Ref<UpgradesTrigger> upgradesTrigger;
    bool showUpgradesOnMainPage = false;

    const std::string& ID() const { return id; }
    bool IsUnlocked() const { return isUnlocked; }

    // Each building kind takes the upgrades it knows from buildingUpgrades;
    // a plain building has none.
    virtual void RegisterUpgrades() {}
    // Brings the building to work once it stands open: first its upgrades,
    // whose current stages the derived buildings then work with.
    virtual void Init();

    // IUnlockable
    void SpawnUnlocked() override;
    void SpanwNotUnlocked() override;
    void FullyUnlock() override;
    void SetID(const std::string& newId) override { id = newId; }

    // IWorldElement
    int InitialisationOrder() const override { return kInitialisationOrder; }
    BaseWorldBehavior* LinkedWorldBehavior() const override { return linkedWorldBehavior.get(); }
    void SetLinkedWorldBehavior(BaseWorldBehavior* world) override;
    void OnWorldLoaded() override {}
    void OnWorldUnloaded() override;

protected:
    void OnDestroy() override;

    // The record key of one of its upgrades: "<ID>_StorageCapacity".
    std::string UpgradeSaveName(BuildingUpgradeType type) const;
    // The container's upgrade as the class the building expects for its
    // type, bound to its record, with `onUpgraded` subscribed once however
    // often the building initialises. Another class is an invalid-cast error.
    template <class TUpgrade, class F>
    TUpgrade* TakeUpgrade(const BuildingUpgradeContainer& container, F&& onUpgraded) {
        auto* upgrade = dynamic_cast<TUpgrade*>(container.Upgrade());
        if (upgrade == nullptr)
            throw std::runtime_error("InvalidCastException: the " + ToString(container.UpgradeType()) + " upgrade of " +
                                     id + " is not of the class its building uses");
        upgrade->Init(UpgradeSaveName(container.UpgradeType()));
        upgrade->OnUpgraded.RemoveOwner(this);
        upgrade->OnUpgraded.Add(this, std::forward<F>(onUpgraded));
        return upgrade;
    }

private:
    void UnregisterUpgrades();

    void ShowLook(bool open);

    std::string id;
    bool isUnlocked = false;
    engine::Ref<BaseWorldBehavior> linkedWorldBehavior;
};

}  // namespace Veltrane
