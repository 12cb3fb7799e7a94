/*
 * Rolls a chance, waits a delay and then builds a chest from the template, repeating this after an
 * opening. TryToSpawn serves world loading and ground opening, OnChestOpened serves the respawn,
 * and both end in Spawn. The saved record links the rounds: the chest marks it opened, and only a
 * respawn clears it. Delayed calls and the chest's event refer back to the spawner, so OnDestroy
 * has to detach them.
 */
#include "game/chests/ChestSpawner.h"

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
    // This call is not kept in spawnTweenCase, so StopSpawn cannot end it; the Ref covers a
    // spawner destroyed before the next frame.
    engine::Ref<ChestSpawner> self = this;
    Tween::NextFrame([self] {
        if (self) self->TryToSpawn();
    });
}

void ChestSpawner::OnWorldUnloaded() { StopSpawn(); }

void ChestSpawner::OnGroundOpen(bool /*immediately*/) {
    isHiddenByGround = false;
    TryToSpawn();
}

void ChestSpawner::OnGroundHidden(bool /*immediately*/) { isHiddenByGround = true; }

// The case stays held after it has fired, so its presence alone does not mean a chest is due.
bool ChestSpawner::IsSpawnPending() const { return spawnTweenCase && !spawnTweenCase->IsCompleted(); }

void ChestSpawner::TryToSpawn() {
    // Checked only as an attempt starts: a delay already running still ends in Spawn after the
    // ground is hidden.
    if (isHiddenByGround) return;
    // With a chance of 0.5, a roll of 0.3 goes on and 0.7 ends the attempt; 0 never spawns.
    if (!(engine::Random::Value() < spawnChance)) return;
    const float delay = spawnDelay.Random();
    if (delay <= 0.0f) {
        Spawn(false);
        return;
    }
    engine::Log::Info("[ChestSpawner]: " + uniqueSaveID + " spawns a chest in " + engine::NumberText::ToString(delay) +
                      " s");
    spawnTweenCase = Tween::DelayedCall(delay, [this] { Spawn(false); });
}

void ChestSpawner::Spawn(bool isRespawn) {
    SaveRecord<ChestSave> save(uniqueSaveID);
    if (ChestSave* record = save.get()) {
        if (isRespawn) record->IsOpened = false;
        // An opened record stops a first spawn, also when the ground reopens after a respawn roll
        // has failed.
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
    chest->SetDrop(drop, valueOfSingleDropItem);
    // Must precede Initialise, which derives the lock state from the type.
    chest->SetUnlockType(unlockType, unlockPrice);
    chest->SetLinkedWorldBehavior(linkedWorld.get());
    chest->Initialise(save);
    // Added after Initialise, which can itself invoke ChestOpened for an opened record, so that
    // only an opening by a hit leads to a respawn.
    chest->ChestOpened.Add(this, [this](ChestBehavior& opened) { OnChestOpened(opened); });
    spawnedChest = chest;
    engine::Log::Info("[ChestSpawner]: " + uniqueSaveID + " made a chest");
}

void ChestSpawner::OnChestOpened(ChestBehavior& chest) {
    chest.ChestOpened.RemoveOwner(this);
    if (!(engine::Random::Value() < spawnChance)) return;
    const float delay = respawnDelay.Random();
    engine::Log::Info("[ChestSpawner]: " + uniqueSaveID + " spawns another chest in " +
                      engine::NumberText::ToString(delay) + " s");
    spawnTweenCase = Tween::DelayedCall(delay, [this] { Spawn(true); });
    // A delay of 0 or less has spawned already.
}

void ChestSpawner::StopSpawn() {
    if (spawnTweenCase) spawnTweenCase->Kill();
    spawnTweenCase.reset();
}

void ChestSpawner::OnDestroy() {
    StopSpawn();
    // The handler captures this spawner, and the chest may outlive it.
    if (ChestBehavior* chest = spawnedChest.get()) chest->ChestOpened.RemoveOwner(this);
}

}  // namespace Veltrane
