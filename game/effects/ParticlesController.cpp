/*
 * Plays pooled particle effects looked up by a hash of their name. A play request resolves the
 * hash to a Particle, and ActivateParticle takes an object from its pool and wraps it in a
 * ParticleCase. The case goes straight onto activeParticles, or waits behind a delayed call that
 * puts it there. Once Initialise has run, OnFrame polls that list through CheckParticles, which
 * hands finished cases back with OnDisable. The registry and the lists are static and shared by
 * all controllers, so OnDestroy takes out just the entries that point into its own component.
 */
#include "game/effects/ParticlesController.h"

#include <algorithm>

#include "engine/core/ResetRegistry.h"
#include "engine/platform/Log.h"
#include "game/core/pools/PoolSettings.h"
#include "game/core/save/KeyHash.h"
#include "game/core/tween/Tween.h"
#include "game/core/tween/TweenExtensions.h"

namespace Veltrane {

engine::Ref<ParticlesController> ParticlesController::instance;
// Plain pointers, either into a component's particles vector or into ownedParticles. Growing that
// vector after Initialise could move its elements and leave these dangling.
std::unordered_map<std::int32_t, Particle*> ParticlesController::registerParticles;
std::vector<std::unique_ptr<Particle>> ParticlesController::ownedParticles;
std::vector<ParticleCase::CasePtr> ParticlesController::activeParticles;
// Kept equal to activeParticles.size(): whatever adds or removes an entry must change both.
int ParticlesController::activeParticlesCount = 0;
std::vector<std::shared_ptr<TweenCase>> ParticlesController::delayedParticles;
int ParticlesController::clearCount = 0;

void ParticlesController::Initialise() {
    instance = this;
    for (Particle& particle : particles) RegisterParticle(particle);
    framesSinceStart = 0;
    isInitialised = true;
}

std::int32_t ParticlesController::GetHash(std::string_view name) { return KeyHash::Of(name); }

std::int32_t ParticlesController::RegisterParticle(Particle& particle) {
    const std::int32_t hash = GetHash(particle.ParticleName());
    // Just the hash is compared, so a different name that happens to share it is refused as well.
    if (registerParticles.contains(hash)) {
        engine::Log::Error("[Particle Controller]: Particle with name " + particle.ParticleName() +
                           " already register!");
        return -1;
    }
    particle.Initialise();
    registerParticles[hash] = &particle;
    return hash;
}

std::int32_t ParticlesController::RegisterParticle(std::string_view name, engine::ObjectTemplate* prefab) {
    auto particle = std::make_unique<Particle>(std::string(name), prefab);
    const std::int32_t hash = RegisterParticle(*particle);
    // The map already holds the particle's address, which moving the unique_ptr does not change. A
    // refused particle is freed on return.
    if (hash != -1) ownedParticles.push_back(std::move(particle));
    return hash;
}

ParticleCase::CasePtr ParticlesController::PlayParticle(std::string_view name, float delay) {
    const auto found = registerParticles.find(GetHash(name));
    if (found == registerParticles.end()) {
        engine::Log::Error("[Particles System]: Particle with type " + std::string(name) + " is missing!");
        return nullptr;
    }
    return ActivateParticle(*found->second, delay);
}

ParticleCase::CasePtr ParticlesController::PlayParticle(std::int32_t hash, float delay) {
    const auto found = registerParticles.find(hash);
    if (found == registerParticles.end()) {
        engine::Log::Error("[Particles System]: Particle with hash " + std::to_string(hash) + " is missing!");
        return nullptr;
    }
    return ActivateParticle(*found->second, delay);
}

ParticleCase::CasePtr ParticlesController::PlayParticle(const Particle& particle, float delay) {
    // Goes by name, so what plays is the particle registered under that name, even if it is
    // another object than the one passed.
    return PlayParticle(GetHash(particle.ParticleName()), delay);
}

ParticleCase::CasePtr ParticlesController::ActivateParticle(Particle& particle, float delay) {
    Pool* pool = particle.ParticlePool();
    engine::GameObject* object = pool != nullptr ? pool->GetPooledObject(false) : nullptr;
    if (object == nullptr) {
        engine::Log::Error("[Particles System]: Particle " + particle.ParticleName() + " has no template!");
        return nullptr;
    }
    auto particleCase = std::make_shared<ParticleCase>(particle, *object, delay > 0.0f);
    if (delay > 0.0f) {
        std::weak_ptr<ParticleCase> weakCase = particleCase;
        // The callback has to recognise its own tween, which does not exist until DelayedCall
        // returns, so it captures a box that is filled afterwards. The box holds a weak pointer
        // because a strong one would make the tween own itself through its callback.
        auto tween = std::make_shared<std::weak_ptr<TweenCase>>();
        std::shared_ptr<TweenCase> delayed = Tween::DelayedCall(delay, [weakCase, tween] {
            std::erase_if(delayedParticles,
                          [&](const std::shared_ptr<TweenCase>& pending) { return pending == tween->lock(); });
            ParticleCase::CasePtr pending = weakCase.lock();
            if (!pending) return;
            if (engine::ParticleSystem* system = pending->ParticleSystem()) system->Play(true);
            activeParticles.push_back(pending);
            ++activeParticlesCount;
        });
        *tween = delayed;
        // Listed so that Clear can kill the delay before it fires.
        delayedParticles.push_back(delayed);
        // The delay keeps the case alive until it fires.
        delayed->OnComplete([particleCase] {});
    } else {
        activeParticles.push_back(particleCase);
        ++activeParticlesCount;
    }
    return particleCase;
}

void ParticlesController::OnFrame() {
    if (!isInitialised) return;
    // The counter is raised before the test, so the checks fall on frames 5, 10, 15 and so on.
    if (++framesSinceStart % kCheckInterval == 0) CheckParticles();
}

void ParticlesController::OnDestroy() {
    // The particles set on this component go with it; a later game scene
    // registers its own.
    std::erase_if(registerParticles, [this](const auto& entry) {
        // Compared by address, so particles registered by name and template, which live in
        // ownedParticles, stay registered.
        for (const Particle& particle : particles)
            if (entry.second == &particle) return true;
        return false;
    });
    // A newer controller may have taken the slot already; its reference must survive this one's
    // end.
    if (instance.get() == this) instance.reset();
}

void ParticlesController::CheckParticles() {
    // Backwards, so that removing an entry keeps the walk in step.
    for (int i = static_cast<int>(activeParticles.size()) - 1; i >= 0; --i) {
        ParticleCase::CasePtr& entry = activeParticles[static_cast<std::size_t>(i)];
        // With the particle system gone there is nothing to stop, so the entry is dropped without
        // OnDisable.
        if (!entry || entry->ParticleSystem() == nullptr) {
            activeParticles.erase(activeParticles.begin() + i);
            --activeParticlesCount;
            continue;
        }
        // Stopping does not remove the case by itself. It leaves the list once IsAlive turns
        // false, in this pass or a later one.
        if (entry->IsForceDisabledRequired()) entry->ParticleSystem()->Stop(true);
        if (!entry->ParticleSystem()->IsAlive(true)) {
            // Has to come before the erase, because entry refers to a slot in the vector that the
            // erase destroys or refills.
            entry->OnDisable();
            activeParticles.erase(activeParticles.begin() + i);
            --activeParticlesCount;
        }
    }
}

void ParticlesController::Clear() {
    ++clearCount;
    std::vector<std::shared_ptr<TweenCase>> pending;
    // Moved to a local list first, so delayedParticles is already empty during the kills and a
    // change to it cannot disturb the loop.
    pending.swap(delayedParticles);
    for (std::shared_ptr<TweenCase>& tween : pending) TweenExtensions::KillActive(tween);
    while (!activeParticles.empty()) {
        if (activeParticles.back()) activeParticles.back()->OnDisable();
        activeParticles.pop_back();
        --activeParticlesCount;
    }
    activeParticlesCount = 0;
}

// Forgets everything, registrations included, without calling OnDisable on the active cases; Clear
// is the one that returns them. The map is emptied before ownedParticles, so it never points at
// freed particles.
void ParticlesController::Reset() {
    instance.reset();
    registerParticles.clear();
    ownedParticles.clear();
    activeParticles.clear();
    activeParticlesCount = 0;
    delayedParticles.clear();
    clearCount = 0;
}

namespace {

const engine::ResetHook kResetHook{"ParticlesController", &ParticlesController::Reset};

}  // namespace

}  // namespace Veltrane
