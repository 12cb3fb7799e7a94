/*
 * Offers calls that start a tween on an animator layer or an animation player and return it as a
 * shared pointer. Behind them stand two nested cases. The weight case builds on TweenCaseFunction
 * for its target and values, while the wait case derives from TweenCase directly and keeps its own
 * reference to the player.
 */
#pragma once

#include <memory>
#include <string_view>

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "game/core/tween/TweenCase.h"
#include "game/core/tween/TweenCaseFunction.h"
#include "game/core/tween/UpdateMethod.h"

namespace Veltrane {

// Animator layer weights, and waiting for an animation player to finish.
class AnimationTweenCases {
public:
    using CasePtr = std::shared_ptr<TweenCase>;

    static CasePtr DOLayerWeight(engine::Animator* tweenObject, std::string_view layerName, float resultValue,
                                 float time, float delay = 0.0f, bool unscaledTime = false,
                                 UpdateMethod tweenType = UpdateMethod::Update);
    // layerID must be a layer the animator has, since its weight is read as soon as the case is
    // constructed.
    static CasePtr DOLayerWeight(engine::Animator* tweenObject, int layerID, float resultValue, float time,
                                 float delay = 0.0f, bool unscaledTime = false,
                                 UpdateMethod tweenType = UpdateMethod::Update);
    // Completes in the first pass in which the player is not playing.
    static CasePtr WaitForEnd(engine::Animation* tweenObject, float delay = 0.0f, bool unscaledTime = false,
                              UpdateMethod tweenType = UpdateMethod::Update);

    class AnimatorWeight : public TweenCaseFunction<engine::Animator, float> {
    public:
        AnimatorWeight(engine::Animator* tweenObject, int layerID, float resultValue);
        void Invoke(float deltaTime) override;
        void DefaultComplete() override;

    private:
        // Kept so that Invoke and DefaultComplete write the same layer whose weight the
        // constructor read.
        int layerID;
    };

    // There is nothing to blend here, so the case has no start or result value.
    class Wait : public TweenCase {
    public:
        explicit Wait(engine::Animation* tweenObject);
        // True even when the player is gone, which leaves it to Invoke to notice that and complete
        // the wait.
        bool Validate() override { return true; }
        void Invoke(float deltaTime) override;
        // No end value has to be written when the wait is over.
        void DefaultComplete() override {}

    private:
        // A player that is gone plays nothing: the wait ends.
        engine::Ref<engine::Animation> tweenObject;
    };
};

}  // namespace Veltrane
