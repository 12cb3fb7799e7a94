/*
 * Returns the skeleton to its post and, once there, turns it gradually to the post's rotation.
 * Each update does one or the other, depending on the distance; with no post it does nothing.
 */
#include "game/enemies/SkeletonIdleState.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "game/enemies/SkeletonEnemyBehavior.h"

namespace Veltrane {

void SkeletonIdleState::OnUpdate() {
    SkeletonEnemyBehavior* skeleton = Target();
    if (skeleton == nullptr) return;
    engine::Transform* post = skeleton->SpawnPoint();
    if (post == nullptr) return;
    engine::Transform* own = skeleton->transform();
    if (engine::Vector3::Distance(own->position(), post->position()) > kAtPostDistance) {
        // Destinations are set on every tenth frame only.
        if (engine::Time::frameCount() % 10 == 1) skeleton->MoveToSpawn();
        return;
    }
    // The share turned grows with the frame time, so the turning speed depends little on the frame
    // rate.
    own->setRotation(
        engine::Quaternion::Lerp(own->rotation(), post->rotation(), engine::Time::deltaTime() * kTurnRate));
}

}  // namespace Veltrane
