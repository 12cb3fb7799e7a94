/*
 * Starts and runs the animator weight and wait tweens. The static calls pass their timing and
 * constructor arguments to StartFamilyCase. The weight case then blends from the weight it read
 * when constructed, while the wait case watches its player and completes itself.
 */
#include "game/core/tween/AnimationTweenCases.h"

#include <limits>

namespace Veltrane {

using CasePtr = std::shared_ptr<TweenCase>;

CasePtr AnimationTweenCases::DOLayerWeight(engine::Animator* o, std::string_view layerName, float r, float time,
                                           float delay, bool unscaled, UpdateMethod list) {
    // The name is resolved once, here; the tween itself works by index. The animator is used at
    // once, so it must not be null.
    return DOLayerWeight(o, o->GetLayerIndex(layerName), r, time, delay, unscaled, list);
}

CasePtr AnimationTweenCases::DOLayerWeight(engine::Animator* o, int layerID, float r, float time, float delay,
                                           bool unscaled, UpdateMethod list) {
    return StartFamilyCase<AnimatorWeight>(time, delay, unscaled, list, o, layerID, r);
}

CasePtr AnimationTweenCases::WaitForEnd(engine::Animation* o, float delay, bool unscaled, UpdateMethod list) {
    // The duration is the largest float, so in practice the wait ends through Complete in Invoke
    // and not by running out of time.
    return StartFamilyCase<Wait>(std::numeric_limits<float>::max(), delay, unscaled, list, o);
}

AnimationTweenCases::AnimatorWeight::AnimatorWeight(engine::Animator* o, int layer, float r)
    : TweenCaseFunction(o, r), layerID(layer) {
    startValue = o->GetLayerWeight(layerID);
}

void AnimationTweenCases::AnimatorWeight::Invoke(float) {
    tweenObject->SetLayerWeight(layerID, TweenBlend::Unclamped(startValue, resultValue, Interpolate(state)));
}

// Writes the target itself, so the final weight does not depend on what the easing returns at the
// end.
void AnimationTweenCases::AnimatorWeight::DefaultComplete() { tweenObject->SetLayerWeight(layerID, resultValue); }

AnimationTweenCases::Wait::Wait(engine::Animation* o) : tweenObject(o) {}

void AnimationTweenCases::Wait::Invoke(float) {
    if (!tweenObject || !tweenObject->isPlaying()) Complete();
}

}  // namespace Veltrane
