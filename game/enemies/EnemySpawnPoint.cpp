/*
 * Keeps at most one enemy raised around a post. OnFrame asks ShouldCheck, and SpawnEnemy then
 * takes a pooled enemy, raises it at the marker and subscribes to its OnDeath; that handler lets
 * the enemy go and starts the respawn pause. Between these steps spawnAllowedTime is the gate.
 * ForgetEnemy has to run when the point parts with a living enemy, since the subscription calls
 * back into this point.
 */
#include "game/enemies/EnemySpawnPoint.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/text/NumberText.h"
#include "game/ads/RemoteConfigurationSetting.h"
#include "game/controller/GameController.h"
#include "game/core/audio/AudioController.h"
#include "game/core/tween/Ease.h"
#include "game/core/tween/TransformTweenCases.h"
#include "game/core/tween/TweenCase.h"
#include "game/enemies/BaseEnemyBehavior.h"
#include "game/enemies/EnemiesDatabase.h"
#include "game/player/PlayerBehavior.h"
#include "game/world/BaseWorldBehavior.h"

namespace Veltrane {

void EnemySpawnPoint::OnWake() {
    setEnabled(isActiveOnStart);
    spawnCounter = 0;
    // The enemy is raised at this marker; it is the point's own child, hidden,
    // so it goes when the point goes.
    engine::GameObject* marker = engine::GameObject::Create("TempSpawnPoint", transform());
    marker->SetActive(false);
    tempSpawnTransform = marker->transform();
}

void EnemySpawnPoint::OnFirstFrame() {
    // The remote value wins even when it is 0: the next check may spawn again.
    // One that is no time at all (negative, infinite, NaN) would respawn at
    // every check or never: the point keeps its own.
    RemoteConfigurationSetting* remote = RemoteConfigurationSetting::instance.get();
    if (remote == nullptr) return;
    // NaN compares false with everything, so the sign test alone would let it through.
    if (!std::isfinite(remote->enemytime) || remote->enemytime < 0) {
        engine::Log::Warning("[EnemySpawnPoint]: " + gameObject()->name() +
                             ": the remote respawn time is not a number of seconds of 0 or more; keeping " +
                             engine::NumberText::ToString(respawnDuration) + " s");
        return;
    }
    respawnDuration = remote->enemytime;
}

void EnemySpawnPoint::OnDestroy() {
    // The death handler captures this, so it must be off the enemy before the point is gone.
    ForgetEnemy();
    if (groundCase) groundCase->Kill();
}

// The distance is measured last, after the cheaper gates. spawnAllowedTime starts at 0, so the
// first enemy waits for no pause, and the frame test passes only on frames such as 10, 20 and 30.
bool EnemySpawnPoint::ShouldCheck() const {
    if (!shouldRespawnAfterDeath && spawnCounter > 0) return false;
    if (enemy) return false;
    if (engine::Time::time() < spawnAllowedTime) return false;
    if (engine::Time::frameCount() % kCheckEveryFrames != 0) return false;
    if (!PlayerBehavior::playerBehavior) return false;
    return engine::Vector3::Distance(transform()->position(), PlayerBehavior::Position()) < playerDetectionRadius;
}

void EnemySpawnPoint::OnFrame() {
    if (ShouldCheck()) SpawnEnemy();
}

EnemiesDatabase* EnemySpawnPoint::Database() {
    GameData* data = GameController::Data();
    return data != nullptr ? data->enemiesDatabase.get() : nullptr;
}

void EnemySpawnPoint::SpawnEnemy() {
    EnemiesDatabase* database = Database();
    BaseEnemyBehavior* spawned = database != nullptr ? database->GetEnemyBehavior(enemyType) : nullptr;
    if (spawned == nullptr) {
        // A data fault: said once, then asked again after each pause.
        if (!missingPoolLogged)
            engine::Log::Error("[EnemySpawnPoint]: " + gameObject()->name() + " has no enemy pool for type " +
                               ToString(enemyType));
        missingPoolLogged = true;
        // spawnCounter is not raised on this path, so a point that spawns only once still tries
        // again after the pause.
        spawnAllowedTime = engine::Time::time() + respawnDuration;
        return;
    }
    engine::Transform* marker = tempSpawnTransform.get();
    // The marker must be placed before Spawn, which takes its pose and keeps it as the post for
    // MoveToSpawn.
    marker->setPosition(GetRandomSpawnPosition());
    marker->setRotation(transform()->rotation());
    spawned->Spawn(marker);
    enemy = spawned;
    deathSubscription = spawned->OnDeath.Add([this] { OnEnemyDied(); });
    // The largest float keeps the time gate shut until OnEnemyDied sets a real time.
    spawnAllowedTime = kNoSpawnYet;
    ++spawnCounter;
    if (engine::AudioClip* clip = spawnSound.get()) AudioController::PlaySound(clip, kSpawnSoundVolume, 1.0f, 0.0f);
    engine::Log::Info("[EnemySpawnPoint]: " + gameObject()->name() + " spawned " + spawned->gameObject()->name());
}

engine::Vector3 EnemySpawnPoint::GetRandomSpawnPosition() const {
    // The circle's y becomes the world's z: with a radius of 10, (0.5, -0.2) lands 5 along x and
    // -2 along z from the point.
    const engine::Vector2 offset = engine::Random::InsideUnitCircle() * playerDetectionRadius;
    const engine::Vector3 own = transform()->position();
    const engine::Transform* height = spawnPoint.get();
    return {own.x + offset.x, height != nullptr ? height->position().y : own.y, own.z + offset.y};
}

// The handler goes with the enemy: the pool may hand the same object to
// another point, whose enemy this point must not clear.
void EnemySpawnPoint::ForgetEnemy() {
    if (BaseEnemyBehavior* current = enemy.get()) current->OnDeath.Remove(deathSubscription);
    deathSubscription = {};
    enemy.reset();
}

// Runs inside the enemy's OnDeath, so the handler is removed while it is being called. The pause
// counts from here: hidden at 42 s with a 10 s pause, the next enemy may come at 52 s.
void EnemySpawnPoint::OnEnemyDied() {
    ForgetEnemy();
    spawnAllowedTime = engine::Time::time() + respawnDuration;
}

BaseWorldBehavior* EnemySpawnPoint::LinkedWorldBehavior() const { return linkedWorld.get(); }

void EnemySpawnPoint::SetLinkedWorldBehavior(BaseWorldBehavior* world) { linkedWorld = world; }

void EnemySpawnPoint::OnWorldUnloaded() {
    // Read first, because ForgetEnemy clears the reference.
    BaseEnemyBehavior* current = enemy.get();
    ForgetEnemy();
    if (current != nullptr) current->Unload();
}

void EnemySpawnPoint::OnGroundHidden(bool /*immediately*/) { gameObject()->SetActive(false); }

void EnemySpawnPoint::OnGroundOpen(bool immediately) {
    if (groundCase) groundCase->Kill();
    groundCase.reset();
    if (!immediately) {
        // Shrunk before activation, so the point does not appear at full size before it grows.
        transform()->setLocalScale(engine::Vector3::zero());
        groundCase = TransformTweenCases::DOScale(transform(), engine::Vector3::one(), kGroundScaleDuration);
        if (groundCase) groundCase->SetEasing(Ease::Type::BounceOut);
    }
    gameObject()->SetActive(true);
    // Opening the ground enables the point even when isActiveOnStart is false. It follows
    // SetActive because a first activation may run OnWake, which would set the flag back.
    setEnabled(true);
}

}  // namespace Veltrane
