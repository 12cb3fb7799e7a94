/*
 * Flies an icon to its destination, by the animation asset chosen for it or, without one, by
 * BuiltInFlight. animationTweenCollection marks the flight: PlayAnimation sets it, and the
 * arrival, Unload or a lost destination clears it. Since InitAtPosition puts the default animation
 * back, SetCustomAnimation has to come after it and before PlayAnimation.
 */
#include "game/drops/FlyingResourceBehavior.h"

#include "engine/core/GameObject.h"
#include "engine/core/ResetRegistry.h"
#include "game/core/tween/TransformTweenCases.h"

namespace Veltrane {

engine::Ref<FlyingResourceAnimation> FlyingResourceBehavior::defaultFlyingAnimation;

namespace {
const engine::ResetHook kResetHook{"FlyingResourceBehavior", &FlyingResourceBehavior::Reset};
}  // namespace

void FlyingResourceBehavior::InitAtPosition(engine::Vector3 spawnPosition, std::int32_t newAmount) {
    amount = newAmount;
    transform()->setPosition(spawnPosition);
    transform()->setRotation(engine::Quaternion::identity());
    // Zero scale hides the icon until its flight grows it; the built-in one scales it up to 1.
    transform()->setLocalScale(engine::Vector3::zero());
    flyingResourceAnimation = defaultFlyingAnimation;
}

void FlyingResourceBehavior::SetCustomAnimation(FlyingResourceAnimation* animation) {
    if (animation != nullptr) flyingResourceAnimation = animation;
}

std::shared_ptr<TweenCase> FlyingResourceBehavior::PlayAnimation(engine::Transform* destination,
                                                                 SimpleCallback onCompleted) {
    if (destination == nullptr) return nullptr;
    flightDestination = destination;
    engine::Ref<FlyingResourceBehavior> self = this;
    // The arrival lets go of the flight before the taker's callback runs.
    SimpleCallback arrival;
    arrival.Add([self, onCompleted]() mutable {
        if (self) self->animationTweenCollection = nullptr;
        if (onCompleted) onCompleted.Invoke();
    });
    animationTweenCollection = flyingResourceAnimation
        ? flyingResourceAnimation->StartAnimation(*this, destination, arrival)
        : BuiltInFlight(destination, arrival);
    if (!animationTweenCollection || animationTweenCollection->TweenCases().empty()) return nullptr;
    // Callers get the last case as the arrival, which is why BuiltInFlight adds scaleOut at the
    // end.
    return animationTweenCollection->TweenCases().back();
}

std::shared_ptr<TweenCaseCollection> FlyingResourceBehavior::BuiltInFlight(engine::Transform* destination,
                                                                           SimpleCallback onCompleted) {
    auto collection = std::make_shared<TweenCaseCollection>();
    auto move = std::make_shared<TransformTweenCases::PositionTransform>(transform(), destination);
    move->SetDuration(kMoveDuration);
    move->SetEasing(Ease::Type::SineIn);
    collection->AddTween(move->StartTween());
    collection->AddTween(TransformTweenCases::DOScale(this, 1.0f, kScaleInDuration)->SetEasing(Ease::Type::SineOut));
    // The shrink starts at 0.6 and lasts 0.1, so it ends at 0.7 together with the move, and its
    // completion can serve as the arrival. These constants have to change together.
    auto scaleOut =
        TransformTweenCases::DOScale(this, 0.0f, kScaleOutDuration, kScaleOutDelay)->SetEasing(Ease::Type::QuadIn);
    if (onCompleted) scaleOut->OnComplete(onCompleted);
    collection->AddTween(scaleOut);
    return collection;
}

void FlyingResourceBehavior::OnFrame() {
    // The reference turns false once the destination is gone; after a normal arrival the
    // collection is already null, so nothing happens here.
    if (!animationTweenCollection || flightDestination) return;
    // The taker went away mid-flight (a worker removed, a world unloading):
    // nobody is left to receive the amount.
    Unload();
    gameObject()->SetActive(false);
}

void FlyingResourceBehavior::Unload() {
    // The member is emptied before Kill, so IsFlying is already false for whatever Kill sets off.
    if (animationTweenCollection) std::exchange(animationTweenCollection, nullptr)->Kill();
    flightDestination = nullptr;
}

void FlyingResourceBehavior::SetDefaultFlyingAnimation(FlyingResourceAnimation* animation) {
    // Icons already placed keep the animation they took in InitAtPosition.
    defaultFlyingAnimation = animation;
}

}  // namespace Veltrane
