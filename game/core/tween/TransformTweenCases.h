/*
 * Declares the calls that animate a component's transform, together with the tween kinds behind
 * them. The calls are static and return a shared pointer to the case, through which the caller can
 * go on working with it. Where an animation is a blend of one property, its kind is just
 * AccessorTweenCase combined with an access rule, a small struct that reads and writes that
 * property. Where it needs a path, phases, a target or its own clock, a class derived from
 * TweenCaseFunction overrides Invoke for each pass and DefaultComplete for the end pose.
 */
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/core/tween/Ease.h"
#include "game/core/tween/TweenCase.h"
#include "game/core/tween/TweenCaseFunction.h"
#include "game/core/tween/UpdateMethod.h"

namespace Veltrane {

// One-call animations of a component's transform.
class TransformTweenCases {
public:
    using Transform = engine::Transform;
    using Vector3 = engine::Vector3;
    using Quaternion = engine::Quaternion;
    using CasePtr = std::shared_ptr<TweenCase>;
    // Short name for the default update list, used by the operations that let the caller choose
    // one.
    static constexpr UpdateMethod kFrame = UpdateMethod::Update;

    // ---------------------------------------------------------------- operations

    static CasePtr DOMove(engine::Component* tweenObject, Vector3 resultValue, float time, float delay = 0.0f,
                          bool unscaledTime = false, UpdateMethod tweenType = kFrame);
    // Toward where the target stands now; the target is not followed.
    static CasePtr DOMove(engine::Component* tweenObject, Transform* target, float time, float delay = 0.0f,
                          bool unscaledTime = false, UpdateMethod tweenType = kFrame);
    // The end value is relative to the parent, so the object still travels with a parent that
    // moves during the animation.
    static CasePtr DOLocalMove(engine::Component* tweenObject, Vector3 resultValue, float time, float delay = 0.0f,
                               bool unscaledTime = false, UpdateMethod tweenType = kFrame);
    // A case for one axis leaves the others alone, so DOMoveX and DOMoveZ can run on the same
    // object with different times and easings.
    static CasePtr DOMoveX(engine::Component* tweenObject, float resultValue, float time, float delay = 0.0f,
                           bool unscaledTime = false, UpdateMethod tweenType = kFrame);
    static CasePtr DOMoveY(engine::Component* tweenObject, float resultValue, float time, float delay = 0.0f,
                           bool unscaledTime = false, UpdateMethod tweenType = kFrame);
    static CasePtr DOMoveZ(engine::Component* tweenObject, float resultValue, float time, float delay = 0.0f,
                           bool unscaledTime = false, UpdateMethod tweenType = kFrame);
    // Suits movement over the ground while something else, such as a jump, controls the height.
    static CasePtr DOMoveXZ(engine::Component* tweenObject, float resultValueX, float resultValueZ, float time,
                            float delay = 0.0f, bool unscaledTime = false, UpdateMethod tweenType = kFrame);
    // The axis is the parent's x axis, which differs from world x when the parent is rotated.
    static CasePtr DOLocalMoveX(engine::Component* tweenObject, float resultValue, float time, float delay = 0.0f,
                                bool unscaledTime = false, UpdateMethod tweenType = kFrame);
    static CasePtr DOLocalMoveY(engine::Component* tweenObject, float resultValue, float time, float delay = 0.0f,
                                bool unscaledTime = false, UpdateMethod tweenType = kFrame);
    static CasePtr DOLocalMoveZ(engine::Component* tweenObject, float resultValue, float time, float delay = 0.0f,
                                bool unscaledTime = false, UpdateMethod tweenType = kFrame);
    // Sets all three axes to the same number; use the vector overload to keep proportions that
    // aren't even.
    static CasePtr DOScale(engine::Component* tweenObject, float resultValue, float time, float delay = 0.0f,
                           bool unscaledTime = false, UpdateMethod tweenType = kFrame);
    static CasePtr DOScale(engine::Component* tweenObject, Vector3 resultValue, float time, float delay = 0.0f,
                           bool unscaledTime = false, UpdateMethod tweenType = kFrame);
    static CasePtr DOScaleX(engine::Component* tweenObject, float resultValue, float time, float delay = 0.0f,
                            bool unscaledTime = false, UpdateMethod tweenType = kFrame);
    static CasePtr DOScaleY(engine::Component* tweenObject, float resultValue, float time, float delay = 0.0f,
                            bool unscaledTime = false, UpdateMethod tweenType = kFrame);
    static CasePtr DOScaleZ(engine::Component* tweenObject, float resultValue, float time, float delay = 0.0f,
                            bool unscaledTime = false, UpdateMethod tweenType = kFrame);
    // Goes from the present scale to firstScale and on to secondScale. The time arguments are the
    // lengths of the two phases, not points in time, and delay comes on top of them.
    static CasePtr DOPushScale(engine::Component* tweenObject, Vector3 firstScale, Vector3 secondScale,
                               float firstScaleTime, float secondScaleTime,
                               Ease::Type firstScaleEasing = Ease::Type::Linear,
                               Ease::Type secondScaleEasing = Ease::Type::Linear, float delay = 0.0f,
                               bool unscaledTime = false, UpdateMethod tweenType = kFrame);
    static CasePtr DOPushScale(engine::Component* tweenObject, float firstScale, float secondScale,
                               float firstScaleTime, float secondScaleTime,
                               Ease::Type firstScaleEasing = Ease::Type::Linear,
                               Ease::Type secondScaleEasing = Ease::Type::Linear, float delay = 0.0f,
                               bool unscaledTime = false, UpdateMethod tweenType = kFrame);
    // Always in the frame list.
    static CasePtr DOPingPongScale(engine::Component* tweenObject, float minValue, float maxValue, float time,
                                   Ease::Type positiveScaleEasing, Ease::Type negativeScaleEasing, float delay = 0.0f,
                                   bool unscaledTime = false);
    // Takes world Euler angles in degrees. Choose it when the number of turns or the path of each
    // angle matters.
    static CasePtr DORotate(engine::Component* tweenObject, Vector3 resultValue, float time, float delay = 0.0f,
                            bool unscaledTime = false, UpdateMethod tweenType = kFrame);
    // Takes a world orientation, for when only the final pose matters and not the angles passed on
    // the way.
    static CasePtr DORotate(engine::Component* tweenObject, Quaternion resultValue, float time, float delay = 0.0f,
                            bool unscaledTime = false, UpdateMethod tweenType = kFrame);
    static CasePtr DOLocalRotate(engine::Component* tweenObject, Quaternion resultValue, float time, float delay = 0.0f,
                                 bool unscaledTime = false, UpdateMethod tweenType = kFrame);
    // Besides taking angles, this overload differs from the quaternion one in its lifetime: its
    // kind also checks that the object is active in the hierarchy.
    static CasePtr DOLocalRotate(engine::Component* tweenObject, Vector3 resultValue, float time, float delay = 0.0f,
                                 bool unscaledTime = false, UpdateMethod tweenType = kFrame);
    // Degrees per second of scaled time, for `time` seconds.
    static CasePtr DORotateConstant(engine::Component* tweenObject, Vector3 rotationVector, float time,
                                    float delay = 0.0f, bool unscaledTime = false, UpdateMethod tweenType = kFrame);
    // Turns toward a fixed world point. To face something that moves, a new call is needed, since
    // only the point is stored.
    static CasePtr DOLookAt(engine::Component* tweenObject, Vector3 resultValue, float time, float delay = 0.0f,
                            bool unscaledTime = false, UpdateMethod tweenType = kFrame);

    class LookAt2D;
    // Selects which axis of the object is aimed at the point: Up aims its y axis and Right its x
    // axis.
    enum class LookAtType : int { Up = 0, Right = 1, Forward = 2 };
    // Rotates about z only, for objects in the xy plane; a difference in depth between object and
    // point doesn't affect the angle.
    static CasePtr DOLookAt2D(engine::Component* tweenObject, Vector3 resultValue, LookAtType type, float time,
                              float delay = 0.0f, bool unscaledTime = false, UpdateMethod tweenType = kFrame);
    // The magnitude is a distance in world units and is reached only as the eased progress comes
    // to 1; the shaking starts from nothing and grows.
    static CasePtr DOShake(engine::Component* tweenObject, float magnitude, float time, float delay = 0.0f,
                           bool unscaledTime = false, UpdateMethod tweenType = kFrame);
    // The offsets are distances from the middle of the path, as BezierControlPoint applies them.
    // With all three at 0 the control point lies on the straight line, and so does the movement.
    static CasePtr DOBezierMove(engine::Component* tweenObject, Vector3 resultValue, float upOffset, float rightOffset,
                                float forwardOffset, float time, float delay = 0.0f, bool unscaledTime = false,
                                UpdateMethod tweenType = kFrame);
    // The control point is a world position, not an offset. The curve is drawn toward it but in
    // general doesn't pass through it.
    static CasePtr DOBezierMove(engine::Component* tweenObject, Vector3 resultValue, Vector3 controlPoint1, float time,
                                float delay = 0.0f, bool unscaledTime = false, UpdateMethod tweenType = kFrame);
    // Two control points shape departure and arrival separately: the object leaves toward the
    // first and arrives from the direction of the second.
    static CasePtr DOBezierMove(engine::Component* tweenObject, Vector3 resultValue, Vector3 controlPoint1,
                                Vector3 controlPoint2, float time, float delay = 0.0f, bool unscaledTime = false,
                                UpdateMethod tweenType = kFrame);
    // Arrives after a set time however far the target moves, so the object speeds up when the
    // target runs away. DoFollow instead keeps a set speed and leaves the time open.
    static CasePtr DOBezierFollow(engine::Component* tweenObject, Transform* target, float upOffset, float rightOffset,
                                  float forwardOffset, float time, float delay = 0.0f, bool unscaledTime = false,
                                  UpdateMethod tweenType = kFrame);
    // Runs until it reaches the target (or is killed).
    static CasePtr DoFollow(engine::Component* tweenObject, Transform* target, float speed, float minimumDistance,
                            float delay, bool unscaledTime = false, UpdateMethod tweenType = kFrame);

    // The control point of an offset Bezier move from start to end.
    static Vector3 BezierControlPoint(Vector3 start, Vector3 end, float upOffset, float rightOffset,
                                      float forwardOffset);

    // ---------------------------------------------------------------- access rules

    struct WorldPositionAccess {
        static Vector3 Get(const Transform& t) { return t.position(); }
        static void Set(Transform& t, Vector3 v) { t.setPosition(v); }
    };
    struct LocalPositionAccess {
        static Vector3 Get(const Transform& t) { return t.localPosition(); }
        static void Set(Transform& t, Vector3 v) { t.setLocalPosition(v); }
    };
    // One axis; the other two are read at every pass and left as they are.
    template <int Axis>
    struct WorldAxisAccess {
        static float Get(const Transform& t) { return t.position()[Axis]; }
        static void Set(Transform& t, float v) {
            // Reads the whole vector, changes one component and writes it back, since the
            // transform is set as a whole. Axis indexes the vector, so it must be 0, 1 or 2.
            Vector3 p = t.position();
            p[Axis] = v;
            t.setPosition(p);
        }
    };
    template <int Axis>
    struct LocalAxisAccess {
        static float Get(const Transform& t) { return t.localPosition()[Axis]; }
        // Works in the parent's space from start to finish; mixing a world read with a local write
        // would make the object jump under a moved parent.
        static void Set(Transform& t, float v) {
            Vector3 p = t.localPosition();
            p[Axis] = v;
            t.setLocalPosition(p);
        }
    };
    // Scale is handled only relative to the parent, so the visible size also depends on the scales
    // above the object.
    struct ScaleAccess {
        static Vector3 Get(const Transform& t) { return t.localScale(); }
        static void Set(Transform& t, Vector3 v) { t.setLocalScale(v); }
    };
    template <int Axis>
    struct ScaleAxisAccess {
        static float Get(const Transform& t) { return t.localScale()[Axis]; }
        // The other two components are read at the moment of writing, so separate cases can
        // stretch different axes at once.
        static void Set(Transform& t, float v) {
            Vector3 s = t.localScale();
            s[Axis] = v;
            t.setLocalScale(s);
        }
    };
    // Exposes rotation as three angles, so the accessor case blends vectors; RotationAccess
    // exposes the same property as a quaternion and gets a rotation blend instead.
    struct EulerAccess {
        static Vector3 Get(const Transform& t) { return t.eulerAngles(); }
        static void Set(Transform& t, Vector3 v) { t.setEulerAngles(v); }
    };
    struct LocalEulerAccess {
        static Vector3 Get(const Transform& t) { return t.localEulerAngles(); }
        static void Set(Transform& t, Vector3 v) { t.setLocalEulerAngles(v); }
    };
    struct RotationAccess {
        static Quaternion Get(const Transform& t) { return t.rotation(); }
        static void Set(Transform& t, Quaternion v) { t.setRotation(v); }
    };
    // Counterpart of RotationAccess in the parent's space: a turning parent still turns the object
    // while the case runs.
    struct LocalRotationAccess {
        static Quaternion Get(const Transform& t) { return t.localRotation(); }
        static void Set(Transform& t, Quaternion v) { t.setLocalRotation(v); }
    };

    // ---------------------------------------------------------------- kinds

    using Position = AccessorTweenCase<Transform, Vector3, WorldPositionAccess>;
    using LocalMove = AccessorTweenCase<Transform, Vector3, LocalPositionAccess>;
    using PositionX = AccessorTweenCase<Transform, float, WorldAxisAccess<0>>;
    using PositionY = AccessorTweenCase<Transform, float, WorldAxisAccess<1>>;
    using PositionZ = AccessorTweenCase<Transform, float, WorldAxisAccess<2>>;
    using LocalPositionX = AccessorTweenCase<Transform, float, LocalAxisAccess<0>>;
    using LocalPositionY = AccessorTweenCase<Transform, float, LocalAxisAccess<1>>;
    using LocalPositionZ = AccessorTweenCase<Transform, float, LocalAxisAccess<2>>;
    using Scale = AccessorTweenCase<Transform, Vector3, ScaleAccess>;
    using ScaleX = AccessorTweenCase<Transform, float, ScaleAxisAccess<0>>;
    using ScaleY = AccessorTweenCase<Transform, float, ScaleAxisAccess<1>>;
    using ScaleZ = AccessorTweenCase<Transform, float, ScaleAxisAccess<2>>;
    using RotateAngle = AccessorTweenCase<Transform, Vector3, EulerAccess>;
    using RotateQuaternion = AccessorTweenCase<Transform, Quaternion, RotationAccess>;
    using LocalRotate = AccessorTweenCase<Transform, Quaternion, LocalRotationAccess>;

    // World x and z; y is left to whoever else moves the object.
    class PositionXZ : public TweenCaseFunction<Transform, Vector3> {
    public:
        PositionXZ(Transform* tweenObject, float resultValueX, float resultValueZ);
        void Invoke(float deltaTime) override;
        void DefaultComplete() override;
        // The eased progress of the latest pass. Invoke writes it before use, so it carries
        // nothing over from one pass to the next.
        float intepolatedState = 0.0f;
    };

    // Local Euler angles as three numbers; ends when the object is deactivated.
    class LocalRotateAngle : public AccessorTweenCase<Transform, Vector3, LocalEulerAccess> {
    public:
        using AccessorTweenCase::AccessorTweenCase;
        bool Validate() override;
    };

    // Scales in two phases within one case, which avoids chaining two cases and gives a single
    // completion at the end of the second phase.
    class PushScale : public TweenCaseFunction<Transform, Vector3> {
    public:
        PushScale(Transform* tweenObject, Vector3 firstScale, Vector3 secondScale, float firstScaleTime,
                  Ease::Type firstScaleEasing, Ease::Type secondScaleEasing);
        void Invoke(float deltaTime) override;
        void DefaultComplete() override;

    private:
        Vector3 firstScale;
        // Length of the first phase and also the moment of the switch. It is a time, not a
        // fraction, so changing the case's duration later stretches only the second phase.
        float firstScaleTime;
        Ease::Type firstScaleEasing;
        Ease::Type secondScaleEasing;
    };

    // Scales evenly from the minimum to the maximum and back, with half of the duration for each
    // direction. The value is a single float, which Invoke and DefaultComplete spread over the
    // three axes.
    class PingPongScale : public TweenCaseFunction<Transform, float> {
    public:
        PingPongScale(Transform* tweenObject, float minValue, float maxValue, Ease::Type positiveScaleEasing,
                      Ease::Type negativeScaleEasing);
        void Invoke(float deltaTime) override;
        void DefaultComplete() override;

    private:
        float maxValue;
        Ease::Type positiveScaleEasing;
        Ease::Type negativeScaleEasing;
        // Time summed up over the passes. It starts at 0 and no method here sets it back, so one
        // object serves for one run.
        float elapsed = 0.0f;
    };

    // Uses resultValue as a turning speed in degrees, not as an end value, so the final pose
    // depends on how long the case ran.
    class RotateConstant : public TweenCaseFunction<Transform, Vector3> {
    public:
        RotateConstant(Transform* tweenObject, Vector3 rotationVector);
        void Invoke(float deltaTime) override;
        // Left empty because a steady turn has no end pose to snap to; the object stays as the
        // last pass left it.
        void DefaultComplete() override {}
    };

    class LookAt : public TweenCaseFunction<Transform, Vector3> {
    public:
        LookAt(Transform* tweenObject, Vector3 resultValue);
        void Invoke(float deltaTime) override;
        void DefaultComplete() override;

    private:
        // The two ends of the turn are kept as quaternions, because the base's start and result
        // values are vectors and here hold positions.
        Quaternion startRotation;
        Quaternion resultRotation;
    };

    // Throws the object to random points on a sphere around its starting position, a new one on
    // each pass. It writes the full position, so another movement of the same object would be
    // overwritten while it runs.
    class Shake : public TweenCaseFunction<Transform, Vector3> {
    public:
        Shake(Transform* tweenObject, float magnitude);
        void Invoke(float deltaTime) override;
        void DefaultComplete() override;

    private:
        float magnitude;
    };

    // Quadratic with one control point, cubic with two.
    class BezierPosition : public TweenCaseFunction<Transform, Vector3> {
    public:
        BezierPosition(Transform* tweenObject, Vector3 resultValue, Vector3 controlPoint1);
        BezierPosition(Transform* tweenObject, Vector3 resultValue, Vector3 controlPoint1, Vector3 controlPoint2);
        void Invoke(float deltaTime) override;
        void DefaultComplete() override;

    private:
        // Maps 0 to the start and 1 to the result value for both curve types, so Invoke needn't
        // know which one is in use.
        Vector3 Evaluate(float t) const;
        Vector3 controlPoint1;
        Vector3 controlPoint2;
        // Chosen by the constructor and decides whether controlPoint2 counts.
        bool isCubic;
    };

    // Toward a moving target; the case also ends when the target is gone.
    class TargetTweenCase : public TweenCaseFunction<Transform, Vector3> {
    public:
        // Both pointers must be valid here, as the constructor reads the position of each.
        TargetTweenCase(Transform* tweenObject, Transform* target);
        bool Validate() override;
        void DefaultComplete() override;

    protected:
        // Held as a Ref and not a bare pointer, so that Validate can test it after the target has
        // been destroyed.
        engine::Ref<Transform> target;
    };

    class BezierFollow : public TargetTweenCase {
    public:
        BezierFollow(Transform* tweenObject, Transform* target, float upOffset, float rightOffset, float forwardOffset);
        void Invoke(float deltaTime) override;

    private:
        // World position worked out once from where object and target stood at construction. It
        // doesn't shift with the target, so the bend of the curve changes as the target moves.
        Vector3 controlPoint;
    };

    // Chases at a set speed with no fixed end time. It works from the object's present position on
    // each pass, so a push from elsewhere is simply followed by a longer chase.
    class Follow : public TargetTweenCase {
    public:
        Follow(Transform* tweenObject, Transform* target, float speed, float minimumDistance);
        void Invoke(float deltaTime) override;

    private:
        float speed;
        // How near counts as arrived, in world units. A larger value ends the chase earlier.
        float minimumDistance;
    };

    // No operation makes it: moves toward the target's current position.
    class PositionTransform : public TargetTweenCase {
    public:
        using TargetTweenCase::TargetTweenCase;
        void Invoke(float deltaTime) override;
    };

    // Defined after LookAtType because its constructor takes that type by value.
    class LookAt2D : public TweenCaseFunction<Transform, Vector3> {
    public:
        using LookAtType = TransformTweenCases::LookAtType;
        LookAt2D(Transform* tweenObject, Vector3 resultValue, LookAtType type);
        void Invoke(float deltaTime) override;
        void DefaultComplete() override;

    private:
        // Final z angle in degrees, fixed by the constructor from the positions at that time;
        // later movement of the object doesn't change it.
        float rotationZ = 0.0f;
    };
};

}  // namespace Veltrane
