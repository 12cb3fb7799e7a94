/*
 * Moves one detached particle system to the hit point and replays it for each strike, from
 * enabling until disabling.
 */
#include "game/tools/HammerToolBehavior.h"

#include "engine/core/GameObject.h"

namespace Veltrane {

void HammerToolBehavior::OnToolEnabled() {
    if (engine::ParticleSystem* particles = hitParticleSystem.get()) particles->transform()->SetParent(nullptr);
}

void HammerToolBehavior::OnHitPerformed() {
    engine::ParticleSystem* particles = hitParticleSystem.get();
    engine::Transform* spawnPoint = hitParticleSpawnPoint.get();
    if (particles == nullptr) return;
    if (spawnPoint != nullptr) particles->transform()->setPosition(spawnPoint->position());
    particles->Play();
}

void HammerToolBehavior::OnToolDisabled() {
    // Since OnToolEnabled took the particles out of the tool's hierarchy, destroying the tool
    // would leave them behind.
    if (engine::ParticleSystem* particles = hitParticleSystem.get()) engine::Object::Destroy(particles->gameObject());
}

}  // namespace Veltrane
