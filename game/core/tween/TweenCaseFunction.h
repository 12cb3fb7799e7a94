#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Maths.h"
#include "engine/math/Quaternion.h"
#include "game/core/tween/TweenCase.h"
#include "game/core/tween/UpdateMethod.h"

namespace Veltrane {

// A case that moves one value of one object from where the object stood at
// the call to a result. The object is held weakly: when it (or the scene
// object it lives on) is destroyed the case fails Validate and ends silently.
template <class TObject, class TValue>
class TweenCaseFunction : public TweenCase {
public:
    TweenCaseFunction(TObject* tweenObject, TValue resultValue) : tweenObject(tweenObject), resultValue(resultValue) {
        if constexpr (std::is_base_of_v<engine::Component, TObject>) {
            if (tweenObject != nullptr) parentObject = tweenObject->gameObject();
        }
    }

    bool Validate() override { return parentObject && tweenObject; }

    engine::Ref<TObject> tweenObject;
    TValue startValue{};
    TValue resultValue;
};

// start + (result - start) * t without clamping, the rule every value kind
// shares; integers are truncated toward zero.
struct TweenBlend {
    template <class T>
    static T Unclamped(const T& start, const T& result, float t) {
        return start + (result - start) * t;
    }
    static int Unclamped(int start, int result, float t) {
        return engine::Maths::SafeToInt(static_cast<float>(start) + static_cast<float>(result - start) * t);
    }
    // Rotations blend by normalised linear interpolation along the shorter arc.
    static engine::Quaternion Unclamped(const engine::Quaternion& start, const engine::Quaternion& result, float t) {
        return engine::Quaternion::LerpUnclamped(start, result, t);
    }
};

// The kinds whose whole behaviour is "read a value, write a value": Access
// gives static Get(const TObject&) and Set(TObject&, TValue).
template <class TObject, class TValue, class Access>
class AccessorTweenCase : public TweenCaseFunction<TObject, TValue> {
public:
    AccessorTweenCase(TObject* tweenObject, TValue resultValue)
        : TweenCaseFunction<TObject, TValue>(tweenObject, resultValue) {
        this->startValue = Access::Get(*tweenObject);
    }

    void Invoke(float) override {
        Access::Set(*this->tweenObject,
                    TweenBlend::Unclamped(this->startValue, this->resultValue, this->Interpolate(this->state)));
    }
    void DefaultComplete() override { Access::Set(*this->tweenObject, this->resultValue); }
};

// Colour and alpha of anything with color() and setColor(): the alpha kinds
// read r, g and b at every pass and keep them.
template <class T>
struct ColorAccess {
    static engine::Color Get(const T& o) { return o.color(); }
    static void Set(T& o, engine::Color v) { o.setColor(v); }
};
template <class T>
struct ColorAlphaAccess {
    static float Get(const T& o) { return o.color().a; }
    static void Set(T& o, float v) {
        engine::Color c = o.color();
        c.a = v;
        o.setColor(c);
    }
};

// The shape every family operation shares: delay, duration, time mode and
// list, then registration. Returns the started case.
template <class TCase>
std::shared_ptr<TweenCase> StartFamilyCase(std::shared_ptr<TCase> tweenCase, float time, float delay, bool unscaledTime,
                                           UpdateMethod tweenType) {
    tweenCase->SetDelay(delay);
    tweenCase->SetDuration(time);
    tweenCase->SetUnscaledMode(unscaledTime);
    tweenCase->SetUpdateMethod(tweenType);
    return tweenCase->StartTween();
}

// Builds a case of a kind from its constructor arguments and starts it.
template <class TCase, class... Args>
std::shared_ptr<TweenCase> StartFamilyCase(float time, float delay, bool unscaledTime, UpdateMethod tweenType,
                                           Args&&... args) {
    return StartFamilyCase(std::make_shared<TCase>(std::forward<Args>(args)...), time, delay, unscaledTime, tweenType);
}

}  // namespace Veltrane
