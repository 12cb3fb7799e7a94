/*
 * Handles one copy of a particle effect from start to return. The constructor switches it on,
 * chained setters place it, and OnDisable detaches it, stops it and switches it off. ForceDisable
 * or a passed duration only makes IsForceDisabledRequired true; the putting away is left to
 * OnDisable. The object is reached through its particle system, so without one the placing setters
 * change nothing.
 */
#include "game/effects/ParticleCase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/effects/Particle.h"

namespace Veltrane {

ParticleCase::ParticleCase(Particle& particle, engine::GameObject& object, bool stopped) : particle(&particle) {
    object.SetActive(true);
    particleSystem = object.GetComponent<engine::ParticleSystem>();
    if (engine::ParticleSystem* system = particleSystem.get()) {
        if (stopped)
            system->Stop(true);
        else
            system->Play(true);
    }
    // The behaviour is looked up only when the effect is flagged; on an unflagged one it is not
    // called at start or end.
    if (particle.SpecialBehaviour()) {
        particleBehaviour = object.GetComponent<ParticleBehaviour>();
        if (ParticleBehaviour* behaviour = particleBehaviour.get()) behaviour->OnParticleActivated();
    }
}

engine::GameObject* ParticleCase::GameObject() const {
    engine::ParticleSystem* system = particleSystem.get();
    return system != nullptr ? system->gameObject() : nullptr;
}

// The setters return shared_from_this, so the case must already be held by a shared_ptr, which
// rules out calling them from the constructor.
ParticleCase::CasePtr ParticleCase::SetPosition(engine::Vector3 position) {
    if (engine::GameObject* object = GameObject()) object->transform()->setPosition(position);
    return shared_from_this();
}

ParticleCase::CasePtr ParticleCase::SetScale(engine::Vector3 scale) {
    if (engine::GameObject* object = GameObject()) object->transform()->setLocalScale(scale);
    return shared_from_this();
}

ParticleCase::CasePtr ParticleCase::SetRotation(engine::Quaternion rotation) {
    if (engine::GameObject* object = GameObject()) object->transform()->setLocalRotation(rotation);
    return shared_from_this();
}

ParticleCase::CasePtr ParticleCase::SetDuration(float seconds) {
    // Stored as a point in time counted from this call: 2 seconds set at time 10 gives 12. A later
    // call replaces it.
    disableTime = engine::Time::time() + seconds;
    return shared_from_this();
}

ParticleCase::CasePtr ParticleCase::SetTarget(engine::Transform* target, engine::Vector3 localPosition) {
    engine::GameObject* object = GameObject();
    if (object != nullptr && target != nullptr) {
        object->transform()->SetParent(target, true);
        // Set after the parenting, so that it counts from the target.
        object->transform()->setLocalPosition(localPosition);
    }
    return shared_from_this();
}

void ParticleCase::ForceDisable(engine::ParticleSystem::StopBehavior stopBehavior) {
    forceDisable = true;
    // Lets go of the target at once, so the copy no longer moves with it while it stops.
    if (engine::GameObject* object = GameObject()) object->transform()->SetParent(nullptr, true);
    if (engine::ParticleSystem* system = particleSystem.get()) system->Stop(true, stopBehavior);
}

bool ParticleCase::IsForceDisabledRequired() const {
    // A disableTime of -1 means no time limit. The comparison is strict: with 12 stored, the case
    // is not yet due at 12 but is just after.
    return forceDisable || (disableTime != -1.0f && engine::Time::time() > disableTime);
}

void ParticleCase::OnDisable() {
    engine::GameObject* object = GameObject();
    if (object == nullptr) return;
    object->transform()->SetParent(nullptr, true);
    if (engine::ParticleSystem* system = particleSystem.get()) system->Stop(true);
    object->SetActive(false);
    // Told last, once the copy is detached and off, so trails are cleared after its final move
    // here.
    if (particle != nullptr && particle->SpecialBehaviour())
        if (ParticleBehaviour* behaviour = particleBehaviour.get()) behaviour->OnParticleDisabled();
}

}  // namespace Veltrane
