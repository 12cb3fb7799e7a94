/*
 * Declares the calls that animate a rectangle's anchored position and size, and the case types
 * behind them. A small accessor struct says how one property is read and written, and
 * AccessorTweenCase is instantiated with it to form a complete case. The vertical offset case
 * reuses the position accessor and replaces the per-pass step, while the shake is built on
 * TweenCaseFunction directly. The calls return the case as a shared pointer, through which the
 * caller can keep hold of the running tween.
 */
#pragma once

#include <memory>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/core/tween/TweenCase.h"
#include "game/core/tween/TweenCaseFunction.h"
#include "game/core/tween/UpdateMethod.h"

namespace Veltrane {

// One-call animations of interface rectangles. Every operation also takes a
// UI graphic and then animates the graphic's rectangle.
class RectTransformTweenCases {
public:
    using RectTransform = engine::RectTransform;
    using Graphic = engine::Graphic;
    using Vector2 = engine::Vector2;
    using Vector3 = engine::Vector3;
    using CasePtr = std::shared_ptr<TweenCase>;
    // Default list for the calls below; pass another UpdateMethod to have the case run in a
    // different pass.
    static constexpr UpdateMethod kFrame = UpdateMethod::Update;

    // The type of resultValue picks the overload: Vector2 animates the 2D anchored position,
    // Vector3 the 3D one. The value is an absolute position, not a distance to travel.
    static CasePtr DOAnchoredPosition(RectTransform* tweenObject, Vector2 resultValue, float time, float delay = 0.0f,
                                      bool unscaledTime = false, UpdateMethod tweenType = kFrame);
    static CasePtr DOAnchoredPosition(Graphic* tweenObject, Vector2 resultValue, float time, float delay = 0.0f,
                                      bool unscaledTime = false, UpdateMethod tweenType = kFrame);
    static CasePtr DOAnchoredPosition(RectTransform* tweenObject, Vector3 resultValue, float time, float delay = 0.0f,
                                      bool unscaledTime = false, UpdateMethod tweenType = kFrame);
    static CasePtr DOAnchoredPosition(Graphic* tweenObject, Vector3 resultValue, float time, float delay = 0.0f,
                                      bool unscaledTime = false, UpdateMethod tweenType = kFrame);
    // y follows result.y scaled by the curve at the raw state.
    static CasePtr DOAnchoredPositionWithVerticalOffset(RectTransform* tweenObject, Vector2 resultValue,
                                                        engine::AnimationCurve verticalOffset, float time,
                                                        float delay = 0.0f, bool unscaledTime = false,
                                                        UpdateMethod tweenType = kFrame);
    // The curve is taken by value and moved into the case, so the caller needn't keep its own
    // curve object alive.
    static CasePtr DOAnchoredPositionWithVerticalOffset(Graphic* tweenObject, Vector2 resultValue,
                                                        engine::AnimationCurve verticalOffset, float time,
                                                        float delay = 0.0f, bool unscaledTime = false,
                                                        UpdateMethod tweenType = kFrame);
    // Takes no end position: the rectangle jitters around the place it holds at the call and is
    // put back there on completion.
    static CasePtr DOAnchoredPositionShake(RectTransform* tweenObject, float magnitude, float time, float delay = 0.0f,
                                           bool unscaledTime = false, UpdateMethod tweenType = kFrame);
    static CasePtr DOAnchoredPositionShake(Graphic* tweenObject, float magnitude, float time, float delay = 0.0f,
                                           bool unscaledTime = false, UpdateMethod tweenType = kFrame);
    // Here resultValue is the final size delta itself; use DOSizeScale to give a factor instead.
    static CasePtr DOSize(RectTransform* tweenObject, Vector2 resultValue, float time, float delay = 0.0f,
                          bool unscaledTime = false, UpdateMethod tweenType = kFrame);
    static CasePtr DOSize(Graphic* tweenObject, Vector2 resultValue, float time, float delay = 0.0f,
                          bool unscaledTime = false, UpdateMethod tweenType = kFrame);
    // To the size delta at the call times the factor.
    static CasePtr DOSizeScale(RectTransform* tweenObject, float resultValue, float time, float delay = 0.0f,
                               bool unscaledTime = false, UpdateMethod tweenType = kFrame);
    // Despite its name, resultValue is a factor on the current size delta: 2 doubles it, 1 aims at
    // the present size and 0 shrinks it to nothing.
    static CasePtr DOSizeScale(Graphic* tweenObject, float resultValue, float time, float delay = 0.0f,
                               bool unscaledTime = false, UpdateMethod tweenType = kFrame);

    // Accessors hold no state. This one serves both the plain position case and the vertical
    // offset case, so a change here affects both.
    struct AnchoredAccess {
        static Vector2 Get(const RectTransform& r) { return r.anchoredPosition(); }
        static void Set(RectTransform& r, Vector2 v) { r.setAnchoredPosition(v); }
    };
    // Reads and writes all three components together, so a Vector3 target must carry the wanted z
    // even when the motion is flat.
    struct Anchored3DAccess {
        static Vector3 Get(const RectTransform& r) { return r.anchoredPosition3D(); }
        static void Set(RectTransform& r, Vector3 v) { r.setAnchoredPosition3D(v); }
    };
    // Used by DOSize, and by DOSizeScale through it, since scaling by a factor is turned into a
    // plain target size.
    struct SizeDeltaAccess {
        static Vector2 Get(const RectTransform& r) { return r.sizeDelta(); }
        static void Set(RectTransform& r, Vector2 v) { r.setSizeDelta(v); }
    };

    using AnchoredPosition = AccessorTweenCase<RectTransform, Vector2, AnchoredAccess>;
    using AnchoredPosition3D = AccessorTweenCase<RectTransform, Vector3, Anchored3DAccess>;
    using SizeScale = AccessorTweenCase<RectTransform, Vector2, SizeDeltaAccess>;

    // Replaces the blend of its base and nothing else; any behaviour other than Invoke is
    // inherited, including what happens on completion.
    class AnchoredPositionWithVerticalOffset : public AccessorTweenCase<RectTransform, Vector2, AnchoredAccess> {
    public:
        AnchoredPositionWithVerticalOffset(RectTransform* tweenObject, Vector2 resultValue,
                                           engine::AnimationCurve verticalOffset);
        // The time step goes unused: the position is computed afresh from the case's state, so
        // uneven passes cause no error that builds up.
        void Invoke(float deltaTime) override;

    private:
        // Sampled at the raw state, so changing the easing alters how far the blend has come but
        // not which point of the curve is read.
        engine::AnimationCurve verticalOffset;
    };

    // Has no target value of its own. The base receives the current position as its result, and
    // the same position is stored as the start, which is the centre of the shake and its final
    // place.
    class Shake : public TweenCaseFunction<RectTransform, Vector2> {
    public:
        Shake(RectTransform* tweenObject, float magnitude);
        void Invoke(float deltaTime) override;
        void DefaultComplete() override;

    private:
        // Largest distance from the rest position, in anchored position units, when the eased
        // state is 1.
        float magnitude;
    };
};

}  // namespace Veltrane
