#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/render/ParticleSystem.h"
#include "game/effects/ParticleBehaviour.h"

namespace Veltrane {

class Particle;

// One play of a particle effect on a pooled copy. Each play gets a case of
// its own; the setters return it for chaining.
class ParticleCase : public std::enable_shared_from_this<ParticleCase> {
public:
    using CasePtr = std::shared_ptr<ParticleCase>;

    ParticleCase(Particle& particle, engine::GameObject& object, bool stopped);

    engine::ParticleSystem* ParticleSystem() const { return particleSystem.get(); }
    engine::GameObject* GameObject() const;

    CasePtr SetPosition(engine::Vector3 position);
    CasePtr SetScale(engine::Vector3 scale);
    CasePtr SetRotation(engine::Quaternion rotation);
    // Emits for that long from now, then stops at the controller's next check.
    CasePtr SetDuration(float seconds);
    // Follows the transform from now on, at the local position under it.
    CasePtr SetTarget(engine::Transform* target, engine::Vector3 localPosition);
    void ForceDisable(
        engine::ParticleSystem::StopBehavior stopBehavior = engine::ParticleSystem::StopBehavior::StopEmitting);

    bool IsForceDisabledRequired() const;
    float DisableTime() const { return disableTime; }
    // Back to the pool: unparented, stopped, inactive.
    void OnDisable();

private:
    engine::Ref<engine::ParticleSystem> particleSystem;
    float disableTime = -1.0f;
    bool forceDisable = false;
    Particle* particle = nullptr;
    engine::Ref<ParticleBehaviour> particleBehaviour;
};

}  // namespace Veltrane
