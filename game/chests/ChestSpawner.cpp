/*
 * Turns world and ground events into chest instances by way of delayed tween calls. A world load
 * or a ground opening leads through a random draw to a scheduled call, and only when that call
 * fires is the save record read and the template instantiated. Opening the chest feeds back into
 * the same scheduling path, this time as a respawn. The list of pending calls ties these steps
 * together, so an unload or destruction can cancel them in one place.
 */
#include "game/chests/ChestSpawner.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/text/NumberText.h"
#include "game/core/tween/Tween.h"
#include "game/core/tween/TweenCase.h"
#include "game/world/BaseWorldBehavior.h"

namespace Veltrane {

BaseWorldBehavior* ChestSpawner::LinkedWorldBehavior() const { return linkedWorld.get(); }

void ChestSpawner::SetLinkedWorldBehavior(BaseWorldBehavior* world) { linkedWorld = world; }

void ChestSpawner::OnWorldLoaded() {
    engine::Ref<ChestSpawner> self = this;
    KeepPending(Tween::NextFrame([self] {
        if (ChestSpawner* spawner = self.get()) spawner->TryToSpawn();
    }));
}

void ChestSpawner::OnWorldUnloaded() { StopSpawn(); }

void ChestSpawner::OnGroundOpen(bool /*immediately*/) {
    isHiddenByGround = false;
    TryToSpawn();
}

// Sets only the flag that TryToSpawn reads; a delay already running goes on and can still spawn.
void ChestSpawner::OnGroundHidden(bool /*immediately*/) { isHiddenByGround = true; }

bool ChestSpawner::IsSpawnPending() const {
    return std::any_of(spawnTweenCases.begin(), spawnTweenCases.end(), [](const std::shared_ptr<TweenCase>& pending) {
        return !pending->IsCompleted() && !pending->IsKilling();
    });
}

void ChestSpawner::TryToSpawn() {
    if (isHiddenByGround) return;
    // The comparison is strict: with a chance of 0.5 a draw of 0.49 goes on and 0.5 stops, and a
    // chance of 0 fails even on a draw of 0.
    if (!(engine::Random::Value() < spawnChance)) return;
    const float delay = spawnDelay.Random();
    if (delay > 0.0f)
        engine::Log::Info("[ChestSpawner]: " + uniqueSaveID + " spawns a chest in " +
                          engine::NumberText::ToString(delay) + " s");
    ScheduleSpawn(delay, false);
}

void ChestSpawner::ScheduleSpawn(float delay, bool isRespawn) {
    engine::Ref<ChestSpawner> self = this;
    KeepPending(Tween::DelayedCall(delay, [self, isRespawn] {
        if (ChestSpawner* spawner = self.get()) spawner->Spawn(isRespawn);
    }));
}

void ChestSpawner::KeepPending(std::shared_ptr<TweenCase> tweenCase) {
    std::erase_if(spawnTweenCases, [](const std::shared_ptr<TweenCase>& pending) {
        return pending->IsCompleted() || pending->IsKilling();
    });
    // Null cases stay out of the list because IsSpawnPending and StopSpawn dereference its entries
    // unchecked.
    if (tweenCase) spawnTweenCases.push_back(std::move(tweenCase));
}

void ChestSpawner::Spawn(bool isRespawn) {
    SaveRecord<ChestSave> save(uniqueSaveID);
    if (ChestSave* record = save.get()) {
        // The reset must precede the check below, or the record of the chest just opened would end
        // its own respawn.
        if (isRespawn) record->IsOpened = false;
        if (record->IsOpened) return;
    }
    engine::ObjectTemplate* prefab = chestPrefab.get();
    if (prefab == nullptr) {
        engine::Log::Error("[ChestSpawner]: " + uniqueSaveID + " has no chest template");
        return;
    }
    engine::GameObject* object =
        prefab->Instantiate(transform()->position(), transform()->rotation(), transform()->parent());
    ChestBehavior* chest = object != nullptr ? object->GetComponent<ChestBehavior>() : nullptr;
    if (chest == nullptr) {
        engine::Log::Error("[ChestSpawner]: the chest template of " + uniqueSaveID + " has no chest");
        if (object != nullptr) engine::Object::Destroy(object);
        return;
    }
    object->setName(uniqueSaveID);
    // Content and lock type are set before Initialise, which picks the locked state from the type.
    chest->SetDrop(drop, valueOfSingleDropItem);
    chest->SetUnlockType(unlockType, unlockPrice);
    chest->SetLinkedWorldBehavior(linkedWorld.get());
    chest->Initialise(save);
    chest->ChestOpened.Add(this, [this](ChestBehavior& opened) { OnChestOpened(opened); });
    spawnedChest = chest;
    engine::Log::Info("[ChestSpawner]: " + uniqueSaveID + " made a chest");
}

void ChestSpawner::OnChestOpened(ChestBehavior& chest) {
    chest.ChestOpened.RemoveOwner(this);
    // The record is reset only when a respawn fires, so after a failed draw or a cancelled delay a
    // record marked opened still ends later ordinary attempts in Spawn.
    if (!(engine::Random::Value() < spawnChance)) return;
    const float delay = respawnDelay.Random();
    engine::Log::Info("[ChestSpawner]: " + uniqueSaveID + " spawns another chest in " +
                      engine::NumberText::ToString(delay) + " s");
    ScheduleSpawn(delay, true);
}

void ChestSpawner::StopSpawn() {
    for (const std::shared_ptr<TweenCase>& pending : spawnTweenCases) pending->Kill();
    spawnTweenCases.clear();
}

void ChestSpawner::OnDestroy() {
    StopSpawn();
    if (ChestBehavior* chest = spawnedChest.get()) chest->ChestOpened.RemoveOwner(this);
}

}  // namespace Veltrane
