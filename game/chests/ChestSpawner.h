#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "game/chests/ChestBehavior.h"
#include "game/core/currencies/CurrencyPrice.h"
#include "game/core/utils/DuoFloat.h"
#include "game/drops/IGroundOpenable.h"
#include "game/resources/ResourcesList.h"
#include "game/world/IWorldElement.h"

namespace Veltrane {

class TweenCase;

// Makes a chest at its place, with a chance and after a delay: once the
// next frame after its world has loaded and again each time its ground
// opens (each is an attempt of its own). When that chest is opened, another
// may follow after the respawn delay. The chest shares the spawner's record:
// a record that says opened keeps the spawner idle at the next load. Every
// attempt still waiting is cancelled when the world unloads or the spawner
// goes, and one that fires after its spawner is gone does nothing.
class ChestSpawner : public engine::Component, public IWorldElement, public IGroundOpenable {
public:
    // Set on the component.
    std::string uniqueSaveID;
    engine::Ref<engine::ObjectTemplate> chestPrefab;
    float spawnChance = 0.5f;
    DuoFloat spawnDelay{30.0f, 60.0f};
    ChestBehavior::UnlockType unlockType = ChestBehavior::UnlockType::Unlocked;
    CurrencyPrice unlockPrice;
    ResourcesList drop;
    int valueOfSingleDropItem = 1;
    DuoFloat respawnDelay;

    bool IsHiddenByGround() const { return isHiddenByGround; }
    bool IsSpawnPending() const;
    // The chest last made, while it exists.
    ChestBehavior* SpawnedChest() const { return spawnedChest.get(); }

    // IWorldElement
    int InitialisationOrder() const override { return 0; }
    BaseWorldBehavior* LinkedWorldBehavior() const override;
    void SetLinkedWorldBehavior(BaseWorldBehavior* world) override;
    void OnWorldLoaded() override;
    void OnWorldUnloaded() override;

    // IGroundOpenable
    void OnGroundOpen(bool immediately) override;
    void OnGroundHidden(bool immediately) override;

protected:
    void OnDestroy() override;

private:
    void TryToSpawn();
    // A respawn starts from a shut record: the chest it follows was opened.
    void Spawn(bool isRespawn);
    void OnChestOpened(ChestBehavior& chest);
    // Runs the spawn after `delay`, or at once when it is 0 or less.
    void ScheduleSpawn(float delay, bool isRespawn);
    void KeepPending(std::shared_ptr<TweenCase> tweenCase);
    void StopSpawn();

    engine::Ref<BaseWorldBehavior> linkedWorld;
    engine::Ref<ChestBehavior> spawnedChest;
    // The attempts still waiting: the load's next-frame call and each drawn delay.
    std::vector<std::shared_ptr<TweenCase>> spawnTweenCases;
    bool isHiddenByGround = false;
};

}  // namespace Veltrane
