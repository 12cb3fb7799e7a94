#pragma once

#include <memory>
#include <type_traits>

#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "game/core/tween/TweenCase.h"
#include "game/core/tween/TweenCaseFunction.h"
#include "game/core/tween/UpdateMethod.h"

namespace Veltrane {

// One-call animations of a shared material's properties, by property id.
// Materials belong to no scene object, so these cases never end because an
// object went away.
class MaterialTweenCases {
public:
    using CasePtr = std::shared_ptr<TweenCase>;

    static CasePtr DOColor(engine::Material* tweenObject, int colorID, engine::Color resultValue, float time,
                           float delay = 0.0f, bool unscaledTime = false,
                           UpdateMethod tweenType = UpdateMethod::Update);
    static CasePtr DoFloat(engine::Material* tweenObject, int floatId, float resultValue, float time,
                           float delay = 0.0f, bool unscaledTime = false,
                           UpdateMethod tweenType = UpdateMethod::Update);

    // A property of one material; TValue is a colour or a float.
    template <class TValue>
    class MaterialProperty : public TweenCaseFunction<engine::Material, TValue> {
    public:
        MaterialProperty(engine::Material* tweenObject, int propertyId, TValue resultValue)
            : TweenCaseFunction<engine::Material, TValue>(tweenObject, resultValue), propertyId(propertyId) {
            this->startValue = Get(*tweenObject);
        }
        // Content owns materials for the whole run; a released one ends the case.
        bool Validate() override { return static_cast<bool>(this->tweenObject); }
        void Invoke(float) override {
            Set(TweenBlend::Unclamped(this->startValue, this->resultValue, this->Interpolate(this->state)));
        }
        void DefaultComplete() override { Set(this->resultValue); }

    private:
        TValue Get(const engine::Material& material) const {
            if constexpr (std::is_same_v<TValue, float>)
                return material.GetFloat(propertyId);
            else
                return material.GetColor(propertyId);
        }
        void Set(TValue value) {
            if constexpr (std::is_same_v<TValue, float>)
                this->tweenObject->SetFloat(propertyId, value);
            else
                this->tweenObject->SetColor(propertyId, value);
        }
        int propertyId;
    };

    using MaterialColor = MaterialProperty<engine::Color>;
    using MaterialFloat = MaterialProperty<float>;
};

}  // namespace Veltrane
