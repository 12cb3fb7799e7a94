#pragma once

#include <limits>

#include "engine/core/Component.h"

namespace engine {

// A particle effect's life on the scaled clock, without particles: it emits
// from Play for `main.duration` seconds (for ever when looping) until
// stopped, and stays alive until its last particles, made up to the moment
// emission ended, have lived `main.startLifetime`. Play, Stop and Clear reach
// the systems under it too unless asked not to.
class ParticleSystem : public Component {
public:
    enum class StopBehavior { StopEmittingAndClear, StopEmitting };

    struct MainModule {
        float duration = 5.0f;
        bool loop = true;
        float startLifetime = 5.0f;
        bool playOnAwake = true;
    };
    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10.0f;
        // Scales the particles made per metre the system moves.
        float rateOverDistanceMultiplier = 0.0f;
    };

    MainModule main;
    EmissionModule emission;

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, StopBehavior behavior = StopBehavior::StopEmitting);
    void Clear(bool withChildren = true);

    bool isPlaying() const;
    bool isEmitting() const;
    bool isStopped() const { return !isPlaying(); }
    bool IsAlive(bool withChildren = true) const;

protected:
    void OnEngineEnable() override;

private:
    template <class F>
    void ForSelfAndChildren(bool withChildren, F&& apply);
    bool AliveSelf() const;
    double EmissionEnd() const;

    bool playing_ = false;
    bool stopped_ = false;
    double startTime_ = 0;
    double stopTime_ = 0;
    // Particles made before this moment are gone.
    double clearedAt_ = -std::numeric_limits<double>::infinity();
};

}  // namespace engine
