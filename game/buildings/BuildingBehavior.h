#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/buildings/AnimationForUnlockable.h"
#include "game/buildings/IUnlockable.h"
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

    const std::string& ID() const { return id; }
    bool IsUnlocked() const { return isUnlocked; }

    // The building's upgrades; a plain building has none.
    virtual void RegisterUpgrades() {}
    // Brings the building to work once it stands open.
    virtual void Init() {}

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
    void OnWorldUnloaded() override {}

private:
    void ShowLook(bool open);

    std::string id;
    bool isUnlocked = false;
    engine::Ref<BaseWorldBehavior> linkedWorldBehavior;
};

}  // namespace Veltrane
