/*
 * Keeps the most recently woken instance in a static reference, which a registered reset hook
 * clears, and switches the listed objects together, skipping empty entries.
 */
#include "game/enemies/EnemySpawnPoints.h"

#include "engine/core/ResetRegistry.h"

engine::Ref<EnemySpawnPoints> EnemySpawnPoints::Instance;

void EnemySpawnPoints::OnWake() { Instance = this; }

void EnemySpawnPoints::SpawnPointActive(bool isActive) {
    for (const auto& point : SpawnPoints)
        if (point) point->SetActive(isActive);
}

void EnemySpawnPoints::Reset() { Instance.reset(); }

namespace {

const engine::ResetHook kResetHook{"EnemySpawnPoints", &EnemySpawnPoints::Reset};

}  // namespace
