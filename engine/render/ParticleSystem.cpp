/*
 * Works out whether an effect is emitting or alive from a few recorded times, with no update per
 * frame. Play, Stop and Clear note the moment, and the queries compare it with the current time
 * and with main, so changing the duration or lifetime also affects an effect already running.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

template <class F>
void ParticleSystem::ForSelfAndChildren(bool withChildren, F&& apply) {
    if (!withChildren || gameObject() == nullptr) {
        apply(*this);
        return;
    }
    for (ParticleSystem* system : gameObject()->GetComponentsInChildren<ParticleSystem>(true)) apply(*system);
}

void ParticleSystem::Play(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& s) {
        if (s.playing_ && !s.stopped_) return;
        s.playing_ = true;
        s.stopped_ = false;
        s.startTime_ = Time::timeAsDouble();
    });
}

void ParticleSystem::Stop(bool withChildren, StopBehavior behavior) {
    ForSelfAndChildren(withChildren, [behavior](ParticleSystem& s) {
        if (!s.playing_) return;
        // A repeated Stop keeps the first stop time; moving it would prolong the life of the last
        // particles. playing_ stays true unless clearing, so that those particles can still age.
        if (!s.stopped_) {
            s.stopped_ = true;
            s.stopTime_ = Time::timeAsDouble();
        }
        if (behavior == StopBehavior::StopEmittingAndClear) {
            s.clearedAt_ = Time::timeAsDouble();
            s.playing_ = false;
        }
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& s) { s.clearedAt_ = Time::timeAsDouble(); });
}

double ParticleSystem::EmissionEnd() const {
    double end = stopped_ ? stopTime_ : Time::timeAsDouble();
    if (!main.loop) end = std::min(end, startTime_ + main.duration);
    return end;
}

bool ParticleSystem::isEmitting() const {
    if (!playing_ || stopped_) return false;
    return main.loop || Time::timeAsDouble() < startTime_ + main.duration;
}

bool ParticleSystem::AliveSelf() const {
    if (!playing_) return false;
    if (isEmitting()) return true;
    const double lastParticle = EmissionEnd();
    // Not looping, started at 10 with duration and lifetime 5: emission ends at 15 and the effect
    // lives until 20. A Clear at 16 ends it at once, as 15 is not after 16.
    return lastParticle > clearedAt_ && Time::timeAsDouble() < lastParticle + main.startLifetime;
}

bool ParticleSystem::isPlaying() const { return AliveSelf(); }

bool ParticleSystem::IsAlive(bool withChildren) const {
    if (!withChildren || gameObject() == nullptr) return AliveSelf();
    for (ParticleSystem* system : gameObject()->GetComponentsInChildren<ParticleSystem>(true))
        if (system->AliveSelf()) return true;
    return false;
}

void ParticleSystem::OnEngineEnable() {
    // Children are left out because each system decides by its own playOnAwake when it is enabled.
    if (main.playOnAwake) Play(false);
}

}  // namespace engine
