/*
 * Shows a building closed or open and puts its upgrades to work. An unlock chain gives it its id
 * first, then calls SpawnUnlocked or SpanwNotUnlocked when restoring, or FullyUnlock when the
 * building opens in play. Both ways of opening run Init before the open look appears, so the
 * upgrades are registered by then.
 */
#include "game/buildings/BuildingBehavior.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "game/core/audio/AudioController.h"
#include "game/core/haptic/Haptic.h"
#include "game/core/tween/Tween.h"
#include "game/navigation/NavMeshController.h"
#include "game/upgrades/GlobalUpgradesController.h"
#include "game/world/BaseWorldBehavior.h"

namespace Veltrane {

void BuildingBehavior::SetLinkedWorldBehavior(BaseWorldBehavior* world) { linkedWorldBehavior = world; }

std::string BuildingBehavior::UpgradeSaveName(BuildingUpgradeType type) const { return id + "_" + ToString(type); }

void BuildingBehavior::Init() {
    if (buildingUpgrades.empty()) {
        if (upgradesTrigger) upgradesTrigger->gameObject()->SetActive(false);
        return;
    }
    // Runs first so that a derived building can bind its upgrades to their records before the
    // trigger and the main page receive them.
    RegisterUpgrades();
    std::vector<IUpgrade*> upgrades;
    for (const BuildingUpgradeContainer& container : buildingUpgrades)
        if (container.Upgrade() != nullptr) upgrades.push_back(container.Upgrade());
    if (upgradesTrigger) upgradesTrigger->RegisterUpgrades(upgrades);
    if (showUpgradesOnMainPage)
        for (IUpgrade* upgrade : upgrades) GlobalUpgradesController::RegisterSimpleUpgrade(upgrade);
}

// Runs on world unload and again on destruction, whichever comes first, and does not depend on
// showUpgradesOnMainPage.
void BuildingBehavior::UnregisterUpgrades() {
    for (const BuildingUpgradeContainer& container : buildingUpgrades)
        GlobalUpgradesController::UnregisterSimpleUpgrade(container.Upgrade());
}

void BuildingBehavior::OnWorldUnloaded() { UnregisterUpgrades(); }

void BuildingBehavior::OnDestroy() { UnregisterUpgrades(); }

void BuildingBehavior::ShowLook(bool open) {
    isUnlocked = open;
    if (openedVisuals) openedVisuals->SetActive(open);
    if (closedVisuals) closedVisuals->SetActive(!open);
}

void BuildingBehavior::SpawnUnlocked() {
    Init();
    ShowLook(true);
}

void BuildingBehavior::SpanwNotUnlocked() { ShowLook(false); }

void BuildingBehavior::FullyUnlock() {
    Init();
    if (unlockAnimation) unlockAnimation->RunUnlockedAnimation();
    ShowLook(true);
    engine::Log::Info("[Building]: " + id + " opens");
    // Without an animation the delay is 0, and the rebuild is still scheduled through the same
    // delayed call.
    const float duration = unlockAnimation ? unlockAnimation->TotalAnimationDuration() : 0.0f;
    // The delayed callbacks capture this copy and not the building, which may be gone by the time
    // they run.
    const std::string name = id;
    Tween::DelayedCall(duration, [name] {
        NavMeshController::CalculateNavMesh(
            [name] { engine::Log::Info("[Building]: the navigation mesh is rebuilt around " + name); });
    });
    Haptic::Play(Haptic::HAPTIC_MEDIUM);
    if (AudioClips* clips = AudioController::AudioClips()) AudioController::PlaySound(clips->appear.get());
}

}  // namespace Veltrane
