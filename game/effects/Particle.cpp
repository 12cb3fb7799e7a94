/*
 * Makes an effect's pool on the first Initialise and passes plays to the controller. The flag is
 * set even without a template, so a later call makes no pool either.
 */
#include "game/effects/Particle.h"

#include "game/core/pools/PoolSettings.h"
#include "game/effects/ParticlesController.h"

namespace Veltrane {

void Particle::Initialise() {
    if (isInitialised) return;
    engine::ObjectTemplate* prefab = particlePrefab.get();
    if (prefab != nullptr) particlePool = std::make_shared<Pool>(PoolSettings(prefab->name(), prefab, 0, true));
    isInitialised = true;
}

std::shared_ptr<ParticleCase> Particle::Play(float delay) { return ParticlesController::PlayParticle(*this, delay); }

}  // namespace Veltrane
