#pragma once

#include <memory>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "game/core/tween/Ease.h"
#include "game/core/tween/TweenCase.h"
#include "game/core/tween/TweenExtensions.h"

namespace Veltrane {

// How a looping tween carries on after each run.
enum class DoTweenLoopType : int {
    Repeat = 0,  // the same run again
    Yoyo = 1,  // back the other way
    Increment = 2,  // onward by the same step
};

// Whether the configured value is where a run starts or where it ends.
enum class DoTweenTargetType : int {
    From = 0,
    To = 1,
};

// A tween configured on an object that plays when the object is enabled and
// loops `loopAmount` runs (0 or less: for ever). The closed forms say which
// component value it drives and which family tween runs it.
template <class TComponent, class TValue>
class DoTween : public engine::Component {
public:
    using LoopType = DoTweenLoopType;
    using TweenTargetType = DoTweenTargetType;

    float duration = 1.0f;
    float delay = 0.0f;
    Ease::Type easing = Ease::Type::Linear;
    bool hasCustomCurve = false;
    engine::AnimationCurve customCurve;
    int loopAmount = 0;
    LoopType loopType = LoopType::Repeat;
    TweenTargetType type = TweenTargetType::To;
    TValue target{};

    // Run state.
    engine::Ref<TComponent> targetComponent;
    int loopId = 0;
    std::shared_ptr<TweenCase> tweenCase;
    TValue initialValue{};
    TValue startValue{};
    TValue endValue{};

protected:
    virtual TValue TargetValue() = 0;
    virtual void TargetValue(TValue value) = 0;

    void OnWake() override { initialValue = TargetValue(); }

    void OnEnable() override {
        if (type == TweenTargetType::To) {
            startValue = initialValue;
            endValue = target;
        } else {
            startValue = target;
            endValue = initialValue;
        }
        loopId = 0;
        StartLoop(delay);
    }

    // The closed form has started its tween into `tweenCase`; this is the
    // part every form shares.
    virtual void StartLoop(float loopDelay) {
        ++loopId;
        if (!tweenCase) return;
        tweenCase->SetDelay(loopDelay);
        if (hasCustomCurve)
            tweenCase->SetCurveEasing(customCurve);
        else
            tweenCase->SetEasing(easing);
        if (loopId != loopAmount) {
            tweenCase->OnComplete([self = engine::Ref<DoTween>(this)] {
                if (self) self->OnComplete();
            });
        }
    }

    virtual void OnComplete() {
        if (loopType == LoopType::Yoyo) {
            std::swap(startValue, endValue);
        } else if (loopType == LoopType::Increment) {
            IncrementLoopChangeValues();
        }
        StartLoop(0.0f);
    }

    virtual void IncrementLoopChangeValues() {
        // The step is taken before start moves, or it would be lost.
        const TValue step = endValue - startValue;
        startValue = endValue;
        endValue = endValue + step;
    }

    void OnDisable() override { TweenExtensions::KillActive(tweenCase); }

    // The target component of the same object, found on first use.
    TComponent* Target() {
        if (!targetComponent) targetComponent = gameObject()->template GetComponent<TComponent>();
        return targetComponent.get();
    }
};

}  // namespace Veltrane
