/*
 * Provides a tween that ends when a particle system dies out.
 */
#include "game/core/tween/ParticleTweenCases.h"

#include <limits>

#include "game/core/tween/TweenCaseFunction.h"

namespace Veltrane {

std::shared_ptr<TweenCase> ParticleTweenCases::WaitForEnd(engine::ParticleSystem* o, float delay, bool unscaled,
                                                          UpdateMethod list) {
    // The longest float duration keeps time from ending the wait; Invoke does that.
    return StartFamilyCase<Wait>(std::numeric_limits<float>::max(), delay, unscaled, list, o);
}

ParticleTweenCases::Wait::Wait(engine::ParticleSystem* o) : tweenObject(o) {}

void ParticleTweenCases::Wait::Invoke(float) {
    // The reference is tested first, so a destroyed system is not queried.
    if (!tweenObject || !tweenObject->IsAlive()) Complete();
}

}  // namespace Veltrane
