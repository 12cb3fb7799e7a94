/*
 * Animates one property in a renderer's property block, either a colour or a float. A single class
 * template serves both types and picks the matching block calls at compile time. The start value
 * comes from the caller's block at construction; after that, passes and completion go through
 * Apply, which reads, changes and writes back the whole block.
 */
#pragma once

#include <memory>
#include <type_traits>

#include "engine/math/Color.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Renderer.h"
#include "game/core/tween/TweenCase.h"
#include "game/core/tween/TweenCaseFunction.h"
#include "game/core/tween/UpdateMethod.h"

namespace Veltrane {

// One-call animations of a renderer's property block. The caller's block
// object is the working copy: each pass reads the renderer's block into it,
// sets the value and writes it back, so it must outlive the case.
class RendererTweenCases {
public:
    using CasePtr = std::shared_ptr<TweenCase>;

    // The block must already hold the property's current colour, because the start value is read
    // from it before the renderer is consulted.
    static CasePtr DOPropertyBlockColor(engine::Renderer* tweenObject, int id,
                                        engine::MaterialPropertyBlock& materialPropertyBlock, engine::Color resultValue,
                                        float time, float delay = 0.0f, bool unscaledTime = false,
                                        UpdateMethod tweenType = UpdateMethod::Update);
    static CasePtr DOPropertyBlockFloat(engine::Renderer* tweenObject, int id,
                                        engine::MaterialPropertyBlock& materialPropertyBlock, float resultValue,
                                        float time, float delay = 0.0f, bool unscaledTime = false,
                                        UpdateMethod tweenType = UpdateMethod::Update);

    template <class TValue>
    class PropertyBlockValue : public TweenCaseFunction<engine::Renderer, TValue> {
    public:
        PropertyBlockValue(engine::Renderer* tweenObject, int id, engine::MaterialPropertyBlock& block,
                           TValue resultValue)
            : TweenCaseFunction<engine::Renderer, TValue>(tweenObject, resultValue), id(id), block(&block) {
            // Here block is the reference parameter, which hides the member pointer of the same
            // name. The branch is resolved at compile time, so the unused getter is never compiled
            // for the other type.
            if constexpr (std::is_same_v<TValue, float>)
                this->startValue = block.GetFloat(id);
            else
                this->startValue = block.GetColor(id);
        }
        // The blend is unclamped, so an easing that overshoots carries the value past the target:
        // from 0 to 10 at eased state 1.1 it gives 11.
        void Invoke(float) override {
            Apply(TweenBlend::Unclamped(this->startValue, this->resultValue, this->Interpolate(this->state)));
        }
        void DefaultComplete() override { Apply(this->resultValue); }

    private:
        void Apply(TValue value) {
            // The renderer's block is fetched first so that its other properties survive.
            // SetPropertyBlock hands back the whole block, and skipping the fetch would overwrite
            // them with stale contents.
            this->tweenObject->GetPropertyBlock(*block);
            if constexpr (std::is_same_v<TValue, float>)
                block->SetFloat(id, value);
            else
                block->SetColor(id, value);
            this->tweenObject->SetPropertyBlock(*block);
        }
        int id;
        // Not owned. Cases may share one block object, since Apply refills it before changing its
        // own property.
        engine::MaterialPropertyBlock* block;
    };

    using PropertyBlockColor = PropertyBlockValue<engine::Color>;
    using PropertyBlockFloat = PropertyBlockValue<float>;
};

}  // namespace Veltrane
