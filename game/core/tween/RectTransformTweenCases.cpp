/*
 * Starts tweens on interface rectangles and gives two cases their own per-pass motion. A call on a
 * rectangle passes four timing arguments to StartFamilyCase, followed by the constructor arguments
 * of the chosen case. A call on a graphic takes its rectangle and forwards to the rectangle
 * overload, so both routes build the same case. The vertical offset and the shake override Invoke,
 * because neither is a straight blend between two values.
 */
#include "game/core/tween/RectTransformTweenCases.h"

#include "engine/platform/Random.h"

namespace Veltrane {

using engine::Graphic;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;
using CasePtr = std::shared_ptr<TweenCase>;

CasePtr RectTransformTweenCases::DOAnchoredPosition(RectTransform* o, Vector2 r, float time, float delay, bool unscaled,
                                                    UpdateMethod list) {
    return StartFamilyCase<AnchoredPosition>(time, delay, unscaled, list, o, r);
}
// The graphic is dereferenced at once to reach its rectangle, so it must not be null, even with a
// delay.
CasePtr RectTransformTweenCases::DOAnchoredPosition(Graphic* o, Vector2 r, float time, float delay, bool unscaled,
                                                    UpdateMethod list) {
    return DOAnchoredPosition(o->rectTransform(), r, time, delay, unscaled, list);
}
// A Vector3 target selects the 3D case, which carries z along; the Vector2 overload leaves z out
// of the blend.
CasePtr RectTransformTweenCases::DOAnchoredPosition(RectTransform* o, Vector3 r, float time, float delay, bool unscaled,
                                                    UpdateMethod list) {
    return StartFamilyCase<AnchoredPosition3D>(time, delay, unscaled, list, o, r);
}
CasePtr RectTransformTweenCases::DOAnchoredPosition(Graphic* o, Vector3 r, float time, float delay, bool unscaled,
                                                    UpdateMethod list) {
    return DOAnchoredPosition(o->rectTransform(), r, time, delay, unscaled, list);
}
CasePtr RectTransformTweenCases::DOAnchoredPositionWithVerticalOffset(RectTransform* o, Vector2 r,
                                                                      engine::AnimationCurve curve, float time,
                                                                      float delay, bool unscaled, UpdateMethod list) {
    return StartFamilyCase<AnchoredPositionWithVerticalOffset>(time, delay, unscaled, list, o, r, std::move(curve));
}
CasePtr RectTransformTweenCases::DOAnchoredPositionWithVerticalOffset(Graphic* o, Vector2 r,
                                                                      engine::AnimationCurve curve, float time,
                                                                      float delay, bool unscaled, UpdateMethod list) {
    return DOAnchoredPositionWithVerticalOffset(o->rectTransform(), r, std::move(curve), time, delay, unscaled, list);
}
CasePtr RectTransformTweenCases::DOAnchoredPositionShake(RectTransform* o, float magnitude, float time, float delay,
                                                         bool unscaled, UpdateMethod list) {
    return StartFamilyCase<Shake>(time, delay, unscaled, list, o, magnitude);
}
CasePtr RectTransformTweenCases::DOAnchoredPositionShake(Graphic* o, float magnitude, float time, float delay,
                                                         bool unscaled, UpdateMethod list) {
    return DOAnchoredPositionShake(o->rectTransform(), magnitude, time, delay, unscaled, list);
}
CasePtr RectTransformTweenCases::DOSize(RectTransform* o, Vector2 r, float time, float delay, bool unscaled,
                                        UpdateMethod list) {
    return StartFamilyCase<SizeScale>(time, delay, unscaled, list, o, r);
}
CasePtr RectTransformTweenCases::DOSize(Graphic* o, Vector2 r, float time, float delay, bool unscaled,
                                        UpdateMethod list) {
    return DOSize(o->rectTransform(), r, time, delay, unscaled, list);
}
// The target size is fixed here, before any delay. A size delta of (200, 100) with factor 1.5 aims
// at (300, 150), even if the rectangle is resized while the delay runs. A second call made
// halfway, at (250, 125), would aim at (375, 187.5), because the factor applies to the size of
// that moment.
CasePtr RectTransformTweenCases::DOSizeScale(RectTransform* o, float factor, float time, float delay, bool unscaled,
                                             UpdateMethod list) {
    return DOSize(o, o->sizeDelta() * factor, time, delay, unscaled, list);
}
CasePtr RectTransformTweenCases::DOSizeScale(Graphic* o, float factor, float time, float delay, bool unscaled,
                                             UpdateMethod list) {
    return DOSizeScale(o->rectTransform(), factor, time, delay, unscaled, list);
}

RectTransformTweenCases::AnchoredPositionWithVerticalOffset::AnchoredPositionWithVerticalOffset(
    RectTransform* o, Vector2 r, engine::AnimationCurve curve)
    : AccessorTweenCase(o, r), verticalOffset(std::move(curve)) {}

void RectTransformTweenCases::AnchoredPositionWithVerticalOffset::Invoke(float) {
    const float eased = Interpolate(state);
    // The curve is read at the raw state and scales the target y, so the height being aimed at
    // shifts from pass to pass. From (0, 0) to (200, 100), with state and eased state 0.5 and a
    // curve value of 1.5, offsetY is 150 and the position is (100, 75), where a plain blend gives
    // (100, 50). The curve must be 1 at the end for this blend to arrive at the target y, and a
    // target y of 0 cancels the curve.
    const float offsetY = resultValue.y * verticalOffset.Evaluate(state);
    tweenObject->setAnchoredPosition(Vector2(startValue.x + (resultValue.x - startValue.x) * eased,
                                             startValue.y + (offsetY - startValue.y) * eased));
}

RectTransformTweenCases::Shake::Shake(RectTransform* o, float magnitude_)
    : TweenCaseFunction(o, o->anchoredPosition()), magnitude(magnitude_) {
    // The rest position is captured when the case is built, before any delay. End a running shake
    // before starting another on the same rectangle, or the displaced position becomes the new
    // rest position.
    startValue = o->anchoredPosition();
}

void RectTransformTweenCases::Shake::Invoke(float) {
    // The offset is added to the rest position, not to the current one, so random steps don't add
    // up to a drift. Its reach follows the eased state: magnitude 10 at eased state 0.3 moves the
    // rectangle by up to 3.
    tweenObject->setAnchoredPosition(startValue + engine::Random::InsideUnitCircle() * magnitude * Interpolate(state));
}

// Without this the rectangle would stay at its last random offset.
void RectTransformTweenCases::Shake::DefaultComplete() { tweenObject->setAnchoredPosition(startValue); }

}  // namespace Veltrane
