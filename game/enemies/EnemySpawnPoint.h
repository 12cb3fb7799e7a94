#pragma once

#include <limits>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/drops/IGroundOpenable.h"
#include "game/enemies/EnemyType.h"
#include "game/world/IWorldElement.h"

namespace Veltrane {

class BaseEnemyBehavior;
class BaseWorldBehavior;
class EnemiesDatabase;
class TweenCase;

// A post that one enemy guards. While no enemy of its own is alive and its
// respawn pause is over, a player coming within its radius makes it take an
// enemy of its type from the pool and raise it at a random spot around the
// post. After that enemy dies the point waits `respawnDuration` before the
// next.
class EnemySpawnPoint : public engine::Component, public IGroundOpenable, public IWorldElement {
public:
    static constexpr float kNoSpawnYet = std::numeric_limits<float>::max();
    static constexpr float kSpawnSoundVolume = 0.7f;
    static constexpr float kGroundScaleDuration = 0.3f;
    static constexpr int kCheckEveryFrames = 10;

    // Set on the component.
    EnemyType enemyType = static_cast<EnemyType>(0);
    engine::Ref<engine::Transform> spawnPoint;
    engine::Ref<engine::AudioClip> spawnSound;
    float playerDetectionRadius = 10.0f;
    bool shouldRespawnAfterDeath = true;
    float respawnDuration = 10.0f;
    bool isActiveOnStart = true;

    BaseEnemyBehavior* Enemy() const { return enemy.get(); }
    bool IsActive() const { return enabled(); }
    void SetIsActive(bool value) { setEnabled(value); }
    float SpawnAllowedTime() const { return spawnAllowedTime; }
    int SpawnCounter() const { return spawnCounter; }

    // A spot within the detection radius of the point, at the height of
    // `spawnPoint` when it is set.
    engine::Vector3 GetRandomSpawnPosition() const;

    // IWorldElement
    int InitialisationOrder() const override { return 100; }
    BaseWorldBehavior* LinkedWorldBehavior() const override;
    void SetLinkedWorldBehavior(BaseWorldBehavior* world) override;
    void OnWorldLoaded() override {}
    void OnWorldUnloaded() override;

    // IGroundOpenable
    void OnGroundOpen(bool immediately) override;
    void OnGroundHidden(bool immediately) override;

protected:
    void OnWake() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    bool ShouldCheck() const;
    void SpawnEnemy();
    void OnEnemyDied();
    void ForgetEnemy();
    static EnemiesDatabase* Database();

    engine::Ref<BaseEnemyBehavior> enemy;
    engine::Subscription deathSubscription;
    engine::Ref<BaseWorldBehavior> linkedWorld;
    engine::Ref<engine::Transform> tempSpawnTransform;
    float spawnAllowedTime = 0.0f;
    int spawnCounter = 0;
    bool missingPoolLogged = false;
    std::shared_ptr<TweenCase> groundCase;
};

}  // namespace Veltrane
