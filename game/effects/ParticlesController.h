#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/tween/TweenCase.h"
#include "game/effects/Particle.h"
#include "game/effects/ParticleCase.h"

namespace Veltrane {

// The pooled particle effects of the game scene, played by name or by the
// name's hash, optionally after a delay. Every fifth frame it stops the
// effects whose time is up and returns those that have died out to their
// pools; a world unload clears them all.
class ParticlesController : public engine::Component {
public:
    static constexpr int kCheckInterval = 5;

    static engine::Ref<ParticlesController> instance;

    // Set on the component.
    std::vector<Particle> particles;

    virtual void Initialise();
    bool IsInitialised() const { return isInitialised; }

    // The name's hash, or -1 when the name is taken (logged).
    static std::int32_t RegisterParticle(Particle& particle);
    static std::int32_t RegisterParticle(std::string_view name, engine::ObjectTemplate* prefab);

    // The play, or null (logged) for a particle nobody registered.
    static ParticleCase::CasePtr PlayParticle(std::string_view name, float delay = 0.0f);
    static ParticleCase::CasePtr PlayParticle(std::int32_t hash, float delay = 0.0f);
    static ParticleCase::CasePtr PlayParticle(const Particle& particle, float delay = 0.0f);
    static ParticleCase::CasePtr ActivateParticle(Particle& particle, float delay);

    // Kills the pending delays and returns every playing effect (world unload).
    static void Clear();
    static int ClearCount() { return clearCount; }
    static std::int32_t GetHash(std::string_view name);

    static const std::vector<ParticleCase::CasePtr>& ActiveParticles() { return activeParticles; }
    static int ActiveParticlesCount() { return activeParticlesCount; }
    static std::size_t DelayedParticlesCount() { return delayedParticles.size(); }

    static void Reset();

protected:
    void OnFrame() override;
    void OnDestroy() override;

private:
    static void CheckParticles();

    bool isInitialised = false;
    int framesSinceStart = 0;

    static std::unordered_map<std::int32_t, Particle*> registerParticles;
    // Particles registered by name and template live here.
    static std::vector<std::unique_ptr<Particle>> ownedParticles;
    static std::vector<ParticleCase::CasePtr> activeParticles;
    static int activeParticlesCount;
    static std::vector<std::shared_ptr<TweenCase>> delayedParticles;
    static int clearCount;
};

}  // namespace Veltrane
