/*
 * Starts timed changes to a component's position, rotation or scale, and computes the transform on
 * each pass for the kinds that need more than a plain blend. An operation takes the component's
 * transform, picks a kind and hands the timing and constructor arguments to StartFamilyCase. The
 * constructor records the start and works out what stays fixed, Invoke then writes the transform
 * from the case's state or from a time step, and DefaultComplete, where it has a body, writes the
 * end pose. Kinds with a target rely on Validate running first, because their other methods
 * dereference that target.
 */
#include "game/core/tween/TransformTweenCases.h"

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Maths.h"
#include "engine/platform/Random.h"
#include "game/core/utils/Bezier.h"

namespace Veltrane {

using engine::Maths;
using Transform = engine::Transform;
using Vector3 = engine::Vector3;
using Quaternion = engine::Quaternion;
using CasePtr = std::shared_ptr<TweenCase>;

namespace {

// Duration for a case with no end time of its own. Follow gets it and ends by calling Complete, so
// its movement must come from the time step; progress measured against so long a duration would
// hardly leave zero.
constexpr float kEndless = std::numeric_limits<float>::max();
// A vector about this short is treated as having no direction, so it is never normalized by a
// length near zero. It is compared with a plain length, not a squared one.
constexpr float kNearlyZero = 0.00001f;

// Progress of one phase of a two-phase animation; an empty phase counts as
// not started rather than dividing by zero.
float PhaseProgress(float elapsed, float length) { return Maths::Clamp01(length != 0.0f ? elapsed / length : 0.0f); }

}  // namespace

// ---------------------------------------------------------------- operations

CasePtr TransformTweenCases::DOMove(engine::Component* o, Vector3 r, float time, float delay, bool unscaled,
                                    UpdateMethod list) {
    // Position needs only the end value, because WorldPositionAccess tells the shared accessor
    // case how to read and write the transform.
    return StartFamilyCase<Position>(time, delay, unscaled, list, o->transform(), r);
}

CasePtr TransformTweenCases::DOMove(engine::Component* o, Transform* target, float time, float delay, bool unscaled,
                                    UpdateMethod list) {
    // The target is dereferenced once, here, so it must exist at the call. After that the case
    // holds a plain vector and no link to the target.
    return DOMove(o, target->position(), time, delay, unscaled, list);
}

CasePtr TransformTweenCases::DOLocalMove(engine::Component* o, Vector3 r, float time, float delay, bool unscaled,
                                         UpdateMethod list) {
    // The end value is in the parent's space. With an unrotated, unscaled parent at x 10, an end
    // of x 2 leaves the object at world x 12.
    return StartFamilyCase<LocalMove>(time, delay, unscaled, list, o->transform(), r);
}

CasePtr TransformTweenCases::DOMoveX(engine::Component* o, float r, float time, float delay, bool unscaled,
                                     UpdateMethod list) {
    return StartFamilyCase<PositionX>(time, delay, unscaled, list, o->transform(), r);
}

CasePtr TransformTweenCases::DOMoveY(engine::Component* o, float r, float time, float delay, bool unscaled,
                                     UpdateMethod list) {
    return StartFamilyCase<PositionY>(time, delay, unscaled, list, o->transform(), r);
}

CasePtr TransformTweenCases::DOMoveZ(engine::Component* o, float r, float time, float delay, bool unscaled,
                                     UpdateMethod list) {
    return StartFamilyCase<PositionZ>(time, delay, unscaled, list, o->transform(), r);
}

CasePtr TransformTweenCases::DOMoveXZ(engine::Component* o, float rx, float rz, float time, float delay, bool unscaled,
                                      UpdateMethod list) {
    // One case drives both axes, so they share a single easing and a single completion.
    return StartFamilyCase<PositionXZ>(time, delay, unscaled, list, o->transform(), rx, rz);
}

CasePtr TransformTweenCases::DOLocalMoveX(engine::Component* o, float r, float time, float delay, bool unscaled,
                                          UpdateMethod list) {
    return StartFamilyCase<LocalPositionX>(time, delay, unscaled, list, o->transform(), r);
}

CasePtr TransformTweenCases::DOLocalMoveY(engine::Component* o, float r, float time, float delay, bool unscaled,
                                          UpdateMethod list) {
    return StartFamilyCase<LocalPositionY>(time, delay, unscaled, list, o->transform(), r);
}

CasePtr TransformTweenCases::DOLocalMoveZ(engine::Component* o, float r, float time, float delay, bool unscaled,
                                          UpdateMethod list) {
    return StartFamilyCase<LocalPositionZ>(time, delay, unscaled, list, o->transform(), r);
}

CasePtr TransformTweenCases::DOScale(engine::Component* o, float r, float time, float delay, bool unscaled,
                                     UpdateMethod list) {
    // A single number means a uniform scale: 2 becomes (2, 2, 2), so an unevenly scaled object
    // ends up even.
    return DOScale(o, Vector3(r, r, r), time, delay, unscaled, list);
}

CasePtr TransformTweenCases::DOScale(engine::Component* o, Vector3 r, float time, float delay, bool unscaled,
                                     UpdateMethod list) {
    return StartFamilyCase<Scale>(time, delay, unscaled, list, o->transform(), r);
}

CasePtr TransformTweenCases::DOScaleX(engine::Component* o, float r, float time, float delay, bool unscaled,
                                      UpdateMethod list) {
    return StartFamilyCase<ScaleX>(time, delay, unscaled, list, o->transform(), r);
}

CasePtr TransformTweenCases::DOScaleY(engine::Component* o, float r, float time, float delay, bool unscaled,
                                      UpdateMethod list) {
    return StartFamilyCase<ScaleY>(time, delay, unscaled, list, o->transform(), r);
}

CasePtr TransformTweenCases::DOScaleZ(engine::Component* o, float r, float time, float delay, bool unscaled,
                                      UpdateMethod list) {
    return StartFamilyCase<ScaleZ>(time, delay, unscaled, list, o->transform(), r);
}

CasePtr TransformTweenCases::DOPushScale(engine::Component* o, Vector3 firstScale, Vector3 secondScale,
                                         float firstScaleTime, float secondScaleTime, Ease::Type firstScaleEasing,
                                         Ease::Type secondScaleEasing, float delay, bool unscaled, UpdateMethod list) {
    // The case runs for the sum of both times and receives only the first one, because the second
    // can be recovered as duration minus firstScaleTime. Times of 0.2 and 0.3 give a duration of
    // 0.5 with the switch at 0.2.
    return StartFamilyCase<PushScale>(firstScaleTime + secondScaleTime, delay, unscaled, list, o->transform(),
                                      firstScale, secondScale, firstScaleTime, firstScaleEasing, secondScaleEasing);
}

CasePtr TransformTweenCases::DOPushScale(engine::Component* o, float firstScale, float secondScale,
                                         float firstScaleTime, float secondScaleTime, Ease::Type firstScaleEasing,
                                         Ease::Type secondScaleEasing, float delay, bool unscaled, UpdateMethod list) {
    return DOPushScale(o, Vector3(firstScale, firstScale, firstScale), Vector3(secondScale, secondScale, secondScale),
                       firstScaleTime, secondScaleTime, firstScaleEasing, secondScaleEasing, delay, unscaled, list);
}

CasePtr TransformTweenCases::DOPingPongScale(engine::Component* o, float minValue, float maxValue, float time,
                                             Ease::Type positiveScaleEasing, Ease::Type negativeScaleEasing,
                                             float delay, bool unscaled) {
    return StartFamilyCase<PingPongScale>(time, delay, unscaled, UpdateMethod::Update, o->transform(), minValue,
                                          maxValue, positiveScaleEasing, negativeScaleEasing);
}

CasePtr TransformTweenCases::DORotate(engine::Component* o, Vector3 r, float time, float delay, bool unscaled,
                                      UpdateMethod list) {
    // Three separate angles are blended, not one orientation, so going from 0 to 720 on an axis
    // asks for two full turns.
    return StartFamilyCase<RotateAngle>(time, delay, unscaled, list, o->transform(), r);
}

CasePtr TransformTweenCases::DORotate(engine::Component* o, Quaternion r, float time, float delay, bool unscaled,
                                      UpdateMethod list) {
    // A quaternion describes an orientation without a turn count, so this overload can't express a
    // full turn back to the same pose.
    return StartFamilyCase<RotateQuaternion>(time, delay, unscaled, list, o->transform(), r);
}

CasePtr TransformTweenCases::DOLocalRotate(engine::Component* o, Quaternion r, float time, float delay, bool unscaled,
                                           UpdateMethod list) {
    return StartFamilyCase<LocalRotate>(time, delay, unscaled, list, o->transform(), r);
}

CasePtr TransformTweenCases::DOLocalRotate(engine::Component* o, Vector3 r, float time, float delay, bool unscaled,
                                           UpdateMethod list) {
    return StartFamilyCase<LocalRotateAngle>(time, delay, unscaled, list, o->transform(), r);
}

CasePtr TransformTweenCases::DORotateConstant(engine::Component* o, Vector3 rotationVector, float time, float delay,
                                              bool unscaled, UpdateMethod list) {
    return StartFamilyCase<RotateConstant>(time, delay, unscaled, list, o->transform(), rotationVector);
}

CasePtr TransformTweenCases::DOLookAt(engine::Component* o, Vector3 r, float time, float delay, bool unscaled,
                                      UpdateMethod list) {
    return StartFamilyCase<LookAt>(time, delay, unscaled, list, o->transform(), r);
}

CasePtr TransformTweenCases::DOLookAt2D(engine::Component* o, Vector3 r, LookAtType type, float time, float delay,
                                        bool unscaled, UpdateMethod list) {
    return StartFamilyCase<LookAt2D>(time, delay, unscaled, list, o->transform(), r, type);
}

CasePtr TransformTweenCases::DOShake(engine::Component* o, float magnitude, float time, float delay, bool unscaled,
                                     UpdateMethod list) {
    return StartFamilyCase<Shake>(time, delay, unscaled, list, o->transform(), magnitude);
}

CasePtr TransformTweenCases::DOBezierMove(engine::Component* o, Vector3 r, float upOffset, float rightOffset,
                                          float forwardOffset, float time, float delay, bool unscaled,
                                          UpdateMethod list) {
    // The curve is fixed at the call: the control point comes from the object's position now,
    // before any delay has passed. The offsets are used up here, and the case sees only the
    // resulting point.
    const Vector3 control = BezierControlPoint(o->transform()->position(), r, upOffset, rightOffset, forwardOffset);
    return DOBezierMove(o, r, control, time, delay, unscaled, list);
}

CasePtr TransformTweenCases::DOBezierMove(engine::Component* o, Vector3 r, Vector3 controlPoint1, float time,
                                          float delay, bool unscaled, UpdateMethod list) {
    return StartFamilyCase<BezierPosition>(time, delay, unscaled, list, o->transform(), r, controlPoint1);
}

CasePtr TransformTweenCases::DOBezierMove(engine::Component* o, Vector3 r, Vector3 controlPoint1, Vector3 controlPoint2,
                                          float time, float delay, bool unscaled, UpdateMethod list) {
    return StartFamilyCase<BezierPosition>(time, delay, unscaled, list, o->transform(), r, controlPoint1,
                                           controlPoint2);
}

CasePtr TransformTweenCases::DOBezierFollow(engine::Component* o, Transform* target, float upOffset, float rightOffset,
                                            float forwardOffset, float time, float delay, bool unscaled,
                                            UpdateMethod list) {
    return StartFamilyCase<BezierFollow>(time, delay, unscaled, list, o->transform(), target, upOffset, rightOffset,
                                         forwardOffset);
}

CasePtr TransformTweenCases::DoFollow(engine::Component* o, Transform* target, float speed, float minimumDistance,
                                      float delay, bool unscaled, UpdateMethod list) {
    return StartFamilyCase<Follow>(kEndless, delay, unscaled, list, o->transform(), target, speed, minimumDistance);
}

// Takes the midpoint of the path and shifts it along three directions: world up, a sideways
// direction turned with the path, and the path itself. From (0, 0, 0) to (0, 0, 10) with offsets
// up 2, right 1 and forward 3, the midpoint (0, 0, 5) becomes (1, 2, 8). A quadratic curve is only
// pulled toward this point; halfway through it is at (0.5, 1, 6.5).
Vector3 TransformTweenCases::BezierControlPoint(Vector3 start, Vector3 end, float upOffset, float rightOffset,
                                                float forwardOffset) {
    const Vector3 d = end - start;
    // The rotation that carries the forward axis onto the path is applied to the right axis, so
    // rightOffset stays sideways to the path whichever way it points.
    const Vector3 right = Quaternion::FromToRotation(Vector3::forward(), d) * Vector3::right();
    // When start and end practically coincide there is no path direction, and forwardOffset then
    // has no effect.
    const Vector3 along = d.magnitude() > kNearlyZero ? d.normalized() : Vector3::zero();
    return start + d / 2.0f + Vector3::up() * upOffset + right * rightOffset + along * forwardOffset;
}

// ---------------------------------------------------------------- PositionXZ

TransformTweenCases::PositionXZ::PositionXZ(Transform* o, float rx, float rz)
    : TweenCaseFunction(o, Vector3(rx, 0.0f, rz)) {
    // The y passed to the base above is only a filler; neither Invoke nor DefaultComplete reads
    // it.
    startValue = o->position();
}

void TransformTweenCases::PositionXZ::Invoke(float) {
    intepolatedState = Interpolate(state);
    // The position is read again on each pass so that y keeps whatever another case or script gave
    // it. Using startValue.y would pin the height for the whole animation.
    const Vector3 current = tweenObject->position();
    // The blend isn't clamped, so an easing may overshoot: from x 2 to x 6, an interpolated 0.5
    // gives 4 and 1.1 gives 6.4.
    tweenObject->setPosition(Vector3(startValue.x + (resultValue.x - startValue.x) * intepolatedState, current.y,
                                     startValue.z + (resultValue.z - startValue.z) * intepolatedState));
}

void TransformTweenCases::PositionXZ::DefaultComplete() {
    tweenObject->setPosition(Vector3(resultValue.x, tweenObject->position().y, resultValue.z));
}

// ---------------------------------------------------------------- LocalRotateAngle

bool TransformTweenCases::LocalRotateAngle::Validate() {
    // The base check comes first, so parentObject is asked for its active state only after the
    // base has accepted the case.
    return AccessorTweenCase::Validate() && parentObject->activeInHierarchy();
}

// ---------------------------------------------------------------- PushScale

TransformTweenCases::PushScale::PushScale(Transform* o, Vector3 first, Vector3 second, float firstTime,
                                          Ease::Type firstEasing, Ease::Type secondEasing)
    : TweenCaseFunction(o, second),
      firstScale(first),
      firstScaleTime(firstTime),
      firstScaleEasing(firstEasing),
      secondScaleEasing(secondEasing) {
    // The first phase begins at the scale the object has when the case is built; the second scale
    // is already in the base as resultValue.
    startValue = o->localScale();
}

void TransformTweenCases::PushScale::Invoke(float) {
    // Turns progress back into time, since the phases are split by time. The raw state is used
    // without Interpolate, as each phase applies its own easing.
    const float elapsed = duration * state;
    // With duration 0.5 and firstScaleTime 0.2, state 0.2 means 0.1 elapsed and progress 0.5
    // toward firstScale. If firstScaleTime is 0, only an elapsed time of 0 lands here, and it
    // shows the start scale.
    if (elapsed <= firstScaleTime) {
        const float p = Ease::Interpolate(PhaseProgress(elapsed, firstScaleTime), firstScaleEasing);
        tweenObject->setLocalScale(TweenBlend::Unclamped(startValue, firstScale, p));
        return;
    }
    // Time is counted from the end of the first phase. In the same example, state 0.7 means 0.35
    // elapsed, so (0.35 - 0.2) / 0.3 gives progress 0.5 from firstScale to resultValue.
    const float p =
        Ease::Interpolate(PhaseProgress(elapsed - firstScaleTime, duration - firstScaleTime), secondScaleEasing);
    tweenObject->setLocalScale(TweenBlend::Unclamped(firstScale, resultValue, p));
}

void TransformTweenCases::PushScale::DefaultComplete() { tweenObject->setLocalScale(resultValue); }

// ---------------------------------------------------------------- PingPongScale

TransformTweenCases::PingPongScale::PingPongScale(Transform* o, float minValue, float maxValue_, Ease::Type positive,
                                                  Ease::Type negative)
    : TweenCaseFunction(o, minValue),
      maxValue(maxValue_),
      positiveScaleEasing(positive),
      negativeScaleEasing(negative) {
    // The minimum serves as both start and end, because the scale goes up and comes back. The
    // object's present scale isn't read, so the first pass jumps to a value near the minimum.
    startValue = minValue;
}

void TransformTweenCases::PingPongScale::Invoke(float deltaTime) {
    // This kind keeps its own clock from the time steps instead of reading state, so the easing of
    // the case as a whole plays no part.
    elapsed += deltaTime;
    const float halfTime = duration / 2.0f;
    float value;
    // The first half rises and the second falls. With duration 2 and values from 1 to 3 under
    // linear easing, 0.5 elapsed gives 2, 1 gives 3 and 1.5 gives 2 again.
    if (elapsed <= halfTime) {
        value = startValue +
            (maxValue - startValue) * Ease::Interpolate(PhaseProgress(elapsed, halfTime), positiveScaleEasing);
    } else {
        // An empty half would divide by zero: such a case lands on its end.
        const float p = halfTime > 0.0f ? (elapsed - halfTime) / halfTime : 1.0f;
        value = maxValue + (startValue - maxValue) * Ease::Interpolate(p, negativeScaleEasing);
    }
    tweenObject->setLocalScale(Vector3(value, value, value));
}

void TransformTweenCases::PingPongScale::DefaultComplete() {
    tweenObject->setLocalScale(Vector3(resultValue, resultValue, resultValue));
}

// ---------------------------------------------------------------- RotateConstant

TransformTweenCases::RotateConstant::RotateConstant(Transform* o, Vector3 rotationVector)
    : TweenCaseFunction(o, rotationVector) {}

// Each pass adds to the present rotation instead of blending toward an end, so turns made by other
// code are kept. A vector of (0, 90, 0) and a frame of 0.02 seconds add 1.8 degrees about y.
void TransformTweenCases::RotateConstant::Invoke(float) {
    // Degrees per second of the frame's scaled time, whatever the case's own mode.
    tweenObject->Rotate(resultValue * engine::Time::deltaTime());
}

// ---------------------------------------------------------------- LookAt

TransformTweenCases::LookAt::LookAt(Transform* o, Vector3 point)
    : TweenCaseFunction(o, point),
      startRotation(o->rotation()),
      resultRotation(Quaternion::LookRotation(point - o->position())) {
    startValue = o->position();
}

// Both rotations were fixed in the constructor, so the turn heads for the direction seen from
// where the object stood then, even if it moves meanwhile.
void TransformTweenCases::LookAt::Invoke(float) {
    tweenObject->setRotation(Quaternion::Slerp(startRotation, resultRotation, Interpolate(state)));
}

// Aims at the point afresh from the present position, which corrects the final pose if the object
// moved during the turn.
void TransformTweenCases::LookAt::DefaultComplete() { tweenObject->LookAt(resultValue); }

// ---------------------------------------------------------------- LookAt2D

TransformTweenCases::LookAt2D::LookAt2D(Transform* o, Vector3 point, LookAtType type) : TweenCaseFunction(o, point) {
    startValue = o->eulerAngles();
    const Vector3 offset = point - o->position();
    // A point on top of the object gives a zero direction, for which atan2 returns 0, so the angle
    // is still defined.
    const Vector3 direction = offset.magnitude() < kNearlyZero ? Vector3::zero() : offset.normalized();
    rotationZ = std::atan2(direction.y, direction.x) * Maths::Rad2Deg;
    // The angle so far points the object's x axis at the target; taking off 90 points its y axis
    // there instead. For a target straight above, atan2 gives 90, which Up turns into 0.
    if (type == LookAtType::Up) rotationZ -= 90.0f;
}

void TransformTweenCases::LookAt2D::Invoke(float) {
    // Only z is blended; x and y are set to 0 from the first pass, so any earlier tilt is dropped.
    // From 30 to 90, an interpolated 0.5 gives 60.
    tweenObject->setEulerAngles(Vector3(0.0f, 0.0f, startValue.z + (rotationZ - startValue.z) * Interpolate(state)));
}

void TransformTweenCases::LookAt2D::DefaultComplete() { tweenObject->setEulerAngles(Vector3(0.0f, 0.0f, rotationZ)); }

// ---------------------------------------------------------------- Shake

TransformTweenCases::Shake::Shake(Transform* o, float magnitude_)
    : TweenCaseFunction(o, o->position()), magnitude(magnitude_) {
    startValue = o->position();
}

void TransformTweenCases::Shake::Invoke(float) {
    // The offset is always taken from the recorded start, so the random steps don't add up to a
    // drift. Its length follows the eased progress: magnitude 0.2 at an interpolated 0.5 puts the
    // object 0.1 away from the start.
    tweenObject->setPosition(startValue + engine::Random::OnUnitSphere() * magnitude * Interpolate(state));
}

// Removes the last random offset, which would otherwise remain.
void TransformTweenCases::Shake::DefaultComplete() { tweenObject->setPosition(startValue); }

// ---------------------------------------------------------------- BezierPosition

TransformTweenCases::BezierPosition::BezierPosition(Transform* o, Vector3 r, Vector3 control1)
    : TweenCaseFunction(o, r), controlPoint1(control1), controlPoint2(control1), isCubic(false) {
    // The second control point merely repeats the first so that it holds a value; isCubic keeps
    // Evaluate from reading it.
    startValue = o->position();
}

TransformTweenCases::BezierPosition::BezierPosition(Transform* o, Vector3 r, Vector3 control1, Vector3 control2)
    : TweenCaseFunction(o, r), controlPoint1(control1), controlPoint2(control2), isCubic(true) {
    startValue = o->position();
}

Vector3 TransformTweenCases::BezierPosition::Evaluate(float t) const {
    return isCubic ? Bezier::EvaluateCubic(startValue, controlPoint1, controlPoint2, resultValue, t)
                   : Bezier::EvaluateQuadratic(startValue, controlPoint1, resultValue, t);
}

// Easing acts on the curve parameter, not on the distance covered, so even linear easing can give
// a varying speed along the curve.
void TransformTweenCases::BezierPosition::Invoke(float) { tweenObject->setPosition(Evaluate(Interpolate(state))); }

void TransformTweenCases::BezierPosition::DefaultComplete() { tweenObject->setPosition(resultValue); }

// ---------------------------------------------------------------- target kinds

TransformTweenCases::TargetTweenCase::TargetTweenCase(Transform* o, Transform* target_)
    : TweenCaseFunction(o, target_->position()), target(target_) {
    // The base initializer has already dereferenced the target, so a case can't be built without
    // one.
    startValue = o->position();
}

// Must hold before Invoke or DefaultComplete runs, since both read the target's position through
// the reference.
bool TransformTweenCases::TargetTweenCase::Validate() { return TweenCaseFunction::Validate() && target; }

// Uses the target's position at completion, not the one stored in resultValue when the case was
// built.
void TransformTweenCases::TargetTweenCase::DefaultComplete() { tweenObject->setPosition(target->position()); }

TransformTweenCases::BezierFollow::BezierFollow(Transform* o, Transform* target_, float upOffset, float rightOffset,
                                                float forwardOffset)
    : TargetTweenCase(o, target_),
      controlPoint(BezierControlPoint(o->position(), target_->position(), upOffset, rightOffset, forwardOffset)) {}

void TransformTweenCases::BezierFollow::Invoke(float) {
    // Only the end of the curve follows the target; start and control point stay put. The end has
    // weight t squared, so at 0.5 a target that has moved by 4 shifts the object by 1, and at 1 by
    // the full 4.
    tweenObject->setPosition(
        Bezier::EvaluateQuadratic(startValue, controlPoint, target->position(), Interpolate(state)));
}

TransformTweenCases::Follow::Follow(Transform* o, Transform* target_, float speed_, float minimumDistance_)
    : TargetTweenCase(o, target_), speed(speed_), minimumDistance(minimumDistance_) {}

void TransformTweenCases::Follow::Invoke(float deltaTime) {
    const Vector3 goal = target->position();
    // MoveTowards stops at the goal instead of passing it, so a long frame can't make the object
    // swing back and forth around the target.
    const Vector3 moved = Vector3::MoveTowards(tweenObject->position(), goal, speed * deltaTime);
    tweenObject->setPosition(moved);
    // The distance left after this step is tested, in squared form to avoid a square root. With
    // speed 5, a step of 0.1 and a distance of 1.2, 0.7 remains, and a minimumDistance of 1 ends
    // the case. A minimumDistance of 0 ends it on reaching the goal.
    if ((goal - moved).sqrMagnitude() <= minimumDistance * minimumDistance) Complete();
}

void TransformTweenCases::PositionTransform::Invoke(float) {
    // The path bends as the target moves: at an interpolated 0.5, a target shift of 4 moves the
    // object by 2.
    tweenObject->setPosition(TweenBlend::Unclamped(startValue, target->position(), Interpolate(state)));
}

}  // namespace Veltrane
