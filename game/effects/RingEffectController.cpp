/*
 * Hands out expanding rings from a pool that the current controller builds when it wakes. The
 * static SpawnEffect finds that controller through ringEffectController, prepares a pooled ring
 * and starts a RingEffectCase on it, which then runs the ring by itself. Callers get null when
 * there is no controller, no pool or no free object.
 */
#include "game/effects/RingEffectController.h"

#include "engine/core/GameObject.h"
#include "engine/core/ResetRegistry.h"
#include "engine/core/Transform.h"
#include "game/core/pools/PoolSettings.h"

namespace Veltrane {

engine::Ref<RingEffectController> RingEffectController::ringEffectController;

void RingEffectController::OnWake() {
    ringEffectController = this;
    // Without a prefab the pool stays empty, and SpawnEffect then returns null.
    if (engine::ObjectTemplate* prefab = ringEffectPrefab.get())
        ringEffectPool = std::make_shared<Pool>(PoolSettings(prefab->name(), prefab, 1, true));
}

std::shared_ptr<RingEffectCase> RingEffectController::SpawnEffect(engine::Vector3 position,
                                                                  const engine::Gradient& gradient, float targetSize,
                                                                  float time, Ease::Type easing) {
    RingEffectController* controller = ringEffectController.get();
    if (controller == nullptr || !controller->ringEffectPool) return nullptr;
    engine::GameObject* ring = controller->ringEffectPool->GetPooledObject(false);
    if (ring == nullptr) return nullptr;
    ring->transform()->setPosition(position);
    // Placed and shrunk to nothing before it is activated, so a reused ring does not show at its
    // old place or full size.
    ring->transform()->setLocalScale(engine::Vector3::zero());
    ring->SetActive(true);
    auto ringCase = std::make_shared<RingEffectCase>(*ring, gradient, targetSize);
    // Duration and easing are set before StartTween, so the tween starts with its final settings.
    ringCase->SetDuration(time);
    ringCase->SetEasing(easing);
    ringCase->StartTween();
    return ringCase;
}

std::shared_ptr<RingEffectCase> RingEffectController::SpawnEffect(engine::Vector3 position, float targetSize,
                                                                  float time, Ease::Type easing) {
    RingEffectController* controller = ringEffectController.get();
    // Checked here as well as in the other overload, because defaultGradient is read from the
    // controller before that one is called.
    if (controller == nullptr) return nullptr;
    return SpawnEffect(position, controller->defaultGradient, targetSize, time, easing);
}

void RingEffectController::Reset() { ringEffectController.reset(); }

namespace {

const engine::ResetHook kResetHook{"RingEffectController", &RingEffectController::Reset};

}  // namespace

}  // namespace Veltrane
