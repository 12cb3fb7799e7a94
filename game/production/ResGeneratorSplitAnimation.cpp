/*
 * Runs a looping routine that sends two pooled pieces from the start point along mirrored curves,
 * while OnFrame turns a part of the generator. Both work only while the generator reports its
 * animation running. The same two pieces are reused on every pass, hidden between flights by a
 * zero scale. The routine tests its references again after waiting, since the objects may have
 * gone meanwhile.
 */
#include "game/production/ResGeneratorSplitAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "game/core/currencies/CurrenciesController.h"
#include "game/core/currencies/Currency.h"
#include "game/core/currencies/CurrencyData.h"
#include "game/core/pools/Pool.h"
#include "game/core/tween/Ease.h"
#include "game/core/tween/TransformTweenCases.h"
#include "game/production/ResourceGeneratorBuildingBehavior.h"

namespace Veltrane {

void ResGeneratorSplitAnimation::OnFirstFrame() {
    // The routine reads both pieces afresh on each pass and idles while either is missing, so it
    // can start before they are taken.
    animationRoutine = StartRoutine(AnimationRoutine());
    flyingResTransform1 = TakeFlyingResource();
    flyingResTransform2 = TakeFlyingResource();
    // Hidden until the first flight, which may be long after the start if the generator is idle.
    for (engine::Transform* flying : {flyingResTransform1.get(), flyingResTransform2.get()})
        if (flying != nullptr) flying->setLocalScale(engine::Vector3::zero());
}

// Answers null when the generator, the currencies, the currency or its flying pool is missing; the
// routine then keeps idling.
engine::Transform* ResGeneratorSplitAnimation::TakeFlyingResource() {
    const ResourceGeneratorBuildingBehavior* generator = generatorRef.get();
    if (generator == nullptr || !CurrenciesController::IsInitialised()) return nullptr;
    Currency* currency = CurrenciesController::GetCurrency(generator->ResourceType());
    if (currency == nullptr || currency->Data().flyingResPool == nullptr) return nullptr;
    engine::GameObject* object = currency->Data().flyingResPool->GetPooledObject(true);
    return object != nullptr ? object->transform() : nullptr;
}

bool ResGeneratorSplitAnimation::IsGeneratorAnimating() const {
    const ResourceGeneratorBuildingBehavior* generator = generatorRef.get();
    return generator != nullptr && generator->IsAnimationRunning();
}

void ResGeneratorSplitAnimation::OnFrame() {
    if (!IsGeneratorAnimating()) return;
    if (engine::Transform* rotating = rotationTransform.get())
        rotating->Rotate(engine::Vector3::forward(), rotationSpeed * engine::Time::deltaTime());
}

void ResGeneratorSplitAnimation::Fly(engine::Transform* flying, float zShift, float duration) {
    const engine::Vector3 end = resDisappearPosition->position() + engine::Vector3(0.0f, 0.0f, zShift);
    // The control point moves by half the end's shift: 0.15 / 0.3 = 0.5, so an end shift of -0.3
    // gives -0.15. Opposite signs for the two pieces make the paths part along z. The caller must
    // have checked both position references.
    const engine::Vector3 control =
        resControlPosition->position() + engine::Vector3(0.0f, 0.0f, zShift * (kControlSpread / kEndSpread));
    TransformTweenCases::DOBezierMove(flying, end, control, duration);
}

engine::Routine ResGeneratorSplitAnimation::AnimationRoutine() {
    constexpr float d = kAnimationDuration;
    while (true) {
        engine::Transform* first = flyingResTransform1.get();
        engine::Transform* second = flyingResTransform2.get();
        if (!IsGeneratorAnimating() || first == nullptr || second == nullptr || !resStartPosition ||
            !resControlPosition || !resDisappearPosition) {
            // Polls at this interval instead of ending, so the animation resumes when the
            // generator does. The wait also keeps the endless loop from spinning without yielding.
            co_await engine::Wait::Seconds(kIdleCheckInterval);
            continue;
        }
        second->setLocalScale(engine::Vector3::one());
        first->setPosition(resStartPosition->position());
        second->setPosition(resStartPosition->position());
        // One pass with a duration of 1 second: the flight takes 0.8 s, shrinking starts at 0.4 s
        // and ends with the flight, and a 0.2 s pause completes the second.
        Fly(first, -kEndSpread, 0.8f * d);
        Fly(second, kEndSpread, 0.8f * d);
        // Set to zero just before the tween, so the first piece grows from nothing in 0.05 s.
        first->setLocalScale(engine::Vector3::zero());
        TransformTweenCases::DOScale(first, 1.0f, 0.05f * d);
        co_await engine::Wait::Seconds(0.4f * d);

        // The raw pointers from the top of the pass may be stale after the wait, so the references
        // are read again.
        if (flyingResTransform1 && flyingResTransform2) {
            flyingResTransform2->setLocalScale(engine::Vector3::one());
            TransformTweenCases::DOScale(flyingResTransform1.get(), 0.0f, 0.4f * d)->SetEasing(Ease::Type::QuartIn);
            TransformTweenCases::DOScale(flyingResTransform2.get(), 0.0f, 0.4f * d)->SetEasing(Ease::Type::QuartIn);
        }
        co_await engine::Wait::Seconds(0.4f * d);

        // Forces both to zero at the end of the flight, whatever scale the tweens have reached.
        for (engine::Transform* flying : {flyingResTransform1.get(), flyingResTransform2.get()})
            if (flying != nullptr) flying->setLocalScale(engine::Vector3::zero());
        co_await engine::Wait::Seconds(0.2f * d);
    }
}

}  // namespace Veltrane
