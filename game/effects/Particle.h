#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "game/core/pools/Pool.h"

namespace Veltrane {

class ParticleCase;

// A registered particle effect: its name and the template its copies come
// from, through a pool made when it is registered.
class Particle {
public:
    Particle() = default;
    Particle(std::string name, engine::ObjectTemplate* prefab)
        : particleName(std::move(name)), particlePrefab(prefab) {}

    // Set on the controller.
    std::string particleName;
    engine::Ref<engine::ObjectTemplate> particlePrefab;
    // The template carries a ParticleBehaviour.
    bool specialBehaviour = false;

    const std::string& ParticleName() const { return particleName; }
    engine::ObjectTemplate* ParticlePrefab() const { return particlePrefab.get(); }
    bool SpecialBehaviour() const { return specialBehaviour; }
    Pool* ParticlePool() const { return particlePool.get(); }
    bool IsInitialised() const { return isInitialised; }

    // The pool, once: named after the template, empty to start, growing.
    void Initialise();
    std::shared_ptr<ParticleCase> Play(float delay = 0.0f);

private:
    std::shared_ptr<Pool> particlePool;
    bool isInitialised = false;
};

}  // namespace Veltrane
