#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "game/core/tween/TweenCase.h"
#include "game/core/utils/SimpleCallback.h"

namespace Veltrane {

using TweenFloatCallback = std::function<void(float value)>;
using TweenColorCallback = std::function<void(engine::Color color)>;
using TweenConditionCallback = std::function<void(TweenCase& tweenCase)>;

// The case kinds behind the engine's own entry points (delayed and next-frame
// calls, float and colour values, waits).
class SystemTweenCases {
public:
    // A plain timer: no target, no value; its completion callbacks are the call.
    class Default : public TweenCase {
    public:
        Default() { alwaysValid = true; }
        bool Validate() override { return true; }
        void Invoke(float) override {}
        void DefaultComplete() override {}
    };

    class Float : public TweenCase {
    public:
        Float(float startValue, float resultValue, TweenFloatCallback callback);
        bool Validate() override { return true; }
        void Invoke(float deltaTime) override;
        void DefaultComplete() override;

    private:
        float startValue;
        float resultValue;
        TweenFloatCallback callback;
    };

    class ColorCase : public TweenCase {
    public:
        ColorCase(engine::Color startValue, engine::Color resultValue, TweenColorCallback callback);
        bool Validate() override { return true; }
        void Invoke(float deltaTime) override;
        void DefaultComplete() override;

    private:
        engine::Color startValue;
        engine::Color resultValue;
        TweenColorCallback callback;
    };

    // Lasts until its callback (or anyone) completes or kills it.
    class Condition : public TweenCase {
    public:
        explicit Condition(TweenConditionCallback callback);
        bool Validate() override { return true; }
        void Invoke(float deltaTime) override;
        void DefaultComplete() override {}

    private:
        TweenConditionCallback callback;
    };

    // Calls back in the first pass of its list whose pass counter reaches the
    // counter at registration plus the offset.
    class NextFrame : public TweenCase {
    public:
        NextFrame(SimpleCallback callback, int framesOffset);
        bool Validate() override { return true; }
        void Invoke(float deltaTime) override;
        void DefaultComplete() override;
        // True once the list's pass counter has reached the target pass.
        virtual bool CheckFrameState() const = 0;

    protected:
        // Fixes the target pass from the list's counter, then registers.
        std::shared_ptr<TweenCase> StartFromCounter(int passCounter);

        SimpleCallback callback;
        int framesOffset;
        int targetFrame = 0;
    };

    class UpdateNextFrame : public NextFrame {
    public:
        UpdateNextFrame(SimpleCallback callback, int framesOffset);
        std::shared_ptr<TweenCase> StartTween() override;
        bool CheckFrameState() const override;
    };

    class FixedUpdateNextFrame : public NextFrame {
    public:
        FixedUpdateNextFrame(SimpleCallback callback, int framesOffset);
        std::shared_ptr<TweenCase> StartTween() override;
        bool CheckFrameState() const override;
    };

    class LateUpdateNextFrame : public NextFrame {
    public:
        LateUpdateNextFrame(SimpleCallback callback, int framesOffset);
        std::shared_ptr<TweenCase> StartTween() override;
        bool CheckFrameState() const override;
    };

    // Waits in unscaled time for a background operation to finish.
    class AsyncOperationTweenCase : public TweenCase {
    public:
        AsyncOperationTweenCase(std::shared_ptr<engine::AsyncOperation> operation, SimpleCallback callback);
        bool Validate() override { return operation != nullptr; }
        void Invoke(float deltaTime) override;
        void DefaultComplete() override;

    private:
        std::shared_ptr<engine::AsyncOperation> operation;
        SimpleCallback callback;
    };

    // A value that the caller's action blends itself: each pass calls
    // action(start, result, eased state), completion action(start, result, 1).
    // Never ends because an object went away.
    template <class T>
    class Action : public TweenCase {
    public:
        using ActionFunction = std::function<void(T startValue, T resultValue, float state)>;
        Action(engine::Object* tweenObject, ActionFunction action, T startValue, T resultValue)
            : tweenObject(tweenObject), action(std::move(action)), startValue(startValue), resultValue(resultValue) {
            alwaysValid = true;
        }
        bool Validate() override { return true; }
        void Invoke(float) override {
            if (action) action(startValue, resultValue, Interpolate(state));
        }
        void DefaultComplete() override {
            if (action) action(startValue, resultValue, 1.0f);
        }

        engine::Ref<engine::Object> tweenObject;

    private:
        ActionFunction action;
        T startValue;
        T resultValue;
    };

    template <class T, class F>
    requires std::invocable<F&, T, T, float>
    static std::shared_ptr<TweenCase> DOAction(engine::Object* tweenObject, F&& action, T startValue, T resultValue,
                                               float time, float delay = 0.0f, bool unscaledTime = false,
                                               Veltrane::UpdateMethod tweenType = Veltrane::UpdateMethod::Update) {
        auto tweenCase = std::make_shared<Action<T>>(
            tweenObject, typename Action<T>::ActionFunction(std::forward<F>(action)), startValue, resultValue);
        tweenCase->SetDelay(delay);
        tweenCase->SetDuration(time);
        tweenCase->SetUnscaledMode(unscaledTime);
        tweenCase->SetUpdateMethod(tweenType);
        return tweenCase->StartTween();
    }

    // Calls back (in the frame list, in unscaled time) once the operation's
    // progress reaches 1. An empty operation is logged and starts nothing.
    static std::shared_ptr<TweenCase> OnCompleted(std::shared_ptr<engine::AsyncOperation> asyncOperation,
                                                  SimpleCallback callback);
};

}  // namespace Veltrane
