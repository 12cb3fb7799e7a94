#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/math/Maths.h"

namespace Veltrane {

class CustomEasingFunction;

// The shapes that turn a case's linear progress into eased progress. Progress
// is not clamped: a completing case passes 1 or a little more, and every
// curve evaluates its formula for any input.
class Ease {
public:
    class IEasingFunction {
    public:
        virtual ~IEasingFunction() = default;
        virtual float Interpolate(float p) const = 0;
    };

    enum class Type : int {
        Linear = 0,
        QuadIn = 1,
        QuadOut = 2,
        QuadOutIn = 3,  // the quadratic in-out curve, despite the name
        CubicIn = 4,
        CubicOut = 5,
        CubicInOut = 6,
        QuartIn = 7,
        QuartOut = 8,
        QuartInOut = 9,
        QuintIn = 10,
        QuintOut = 11,
        QuintInOut = 12,
        SineIn = 13,
        SineOut = 14,
        SineInOut = 15,
        CircIn = 16,
        CircOut = 17,
        CircInOut = 18,
        ExpoIn = 19,
        ExpoOut = 20,
        ExpoInOut = 21,
        ElasticIn = 22,
        ElasticOut = 23,
        ElastinInOut = 24,  // the elastic in-out curve; the name is kept as data refers to it
        BackIn = 25,
        BackOut = 26,
        BackInOut = 27,
        BounceIn = 28,
        BounceOut = 29,
        BounceInOut = 30,
    };
    static constexpr int TypeCount = 31;

    // The engine's pi in single precision (3.1415927) and its half.
    static constexpr float PI = engine::Maths::PI;
    static constexpr float HALF_PI = PI / 2.0f;

    // The shared, stateless function object of a type; an unknown value is
    // logged and gives the linear curve.
    static const std::shared_ptr<IEasingFunction>& GetFunction(Type type);
    static float Interpolate(float p, Type type);

    static float BounceEaseIn(float p);
    static float BounceEaseOut(float p);
    static float BounceEaseInOut(float p);

    // Takes the named custom curves of the start-up module. A later curve
    // with a name already taken is ignored.
    static void Initialise(const std::vector<std::shared_ptr<CustomEasingFunction>>& easingFunctions);
    // Forgets the custom curves (the reset registry).
    static void Reset();
    // A missing name is logged and gives the "default" curve.
    static std::shared_ptr<CustomEasingFunction> GetCustomEasingFunction(std::string_view name);
    static std::shared_ptr<CustomEasingFunction> GetCustomEasingFunction(int32_t hash);

private:
    // The formulas, one per type; the function classes below wrap them.
    static float LinearCurve(float p);
    static float QuadInCurve(float p);
    static float QuadOutCurve(float p);
    static float QuadOutInCurve(float p);
    static float CubicInCurve(float p);
    static float CubicOutCurve(float p);
    static float CubicInOutCurve(float p);
    static float QuartInCurve(float p);
    static float QuartOutCurve(float p);
    static float QuartInOutCurve(float p);
    static float QuintInCurve(float p);
    static float QuintOutCurve(float p);
    static float QuintInOutCurve(float p);
    static float SineInCurve(float p);
    static float SineOutCurve(float p);
    static float SineInOutCurve(float p);
    static float CircInCurve(float p);
    static float CircOutCurve(float p);
    static float CircInOutCurve(float p);
    static float ExpoInCurve(float p);
    static float ExpoOutCurve(float p);
    static float ExpoInOutCurve(float p);
    static float ElasticInCurve(float p);
    static float ElasticOutCurve(float p);
    static float ElastinInOutCurve(float p);
    static float BackInCurve(float p);
    static float BackOutCurve(float p);
    static float BackInOutCurve(float p);

    template <float (*Formula)(float)>
    class FormulaEasingFunction final : public IEasingFunction {
    public:
        float Interpolate(float p) const override { return Formula(p); }
    };

public:
    using LinearEasingFunction = FormulaEasingFunction<&LinearCurve>;
    using QuadInEasingFunction = FormulaEasingFunction<&QuadInCurve>;
    using QuadOutEasingFunction = FormulaEasingFunction<&QuadOutCurve>;
    using QuadOutInEasingFunction = FormulaEasingFunction<&QuadOutInCurve>;
    using CubicInEasingFunction = FormulaEasingFunction<&CubicInCurve>;
    using CubicOutEasingFunction = FormulaEasingFunction<&CubicOutCurve>;
    using CubicInOutEasingFunction = FormulaEasingFunction<&CubicInOutCurve>;
    using QuartInEasingFunction = FormulaEasingFunction<&QuartInCurve>;
    using QuartOutEasingFunction = FormulaEasingFunction<&QuartOutCurve>;
    using QuartInOutEasingFunction = FormulaEasingFunction<&QuartInOutCurve>;
    using QuintInEasingFunction = FormulaEasingFunction<&QuintInCurve>;
    using QuintOutEasingFunction = FormulaEasingFunction<&QuintOutCurve>;
    using QuintInOutEasingFunction = FormulaEasingFunction<&QuintInOutCurve>;
    using SineInEasingFunction = FormulaEasingFunction<&SineInCurve>;
    using SineOutEasingFunction = FormulaEasingFunction<&SineOutCurve>;
    using SineInOutEasingFunction = FormulaEasingFunction<&SineInOutCurve>;
    using CircInEasingFunction = FormulaEasingFunction<&CircInCurve>;
    using CircOutEasingFunction = FormulaEasingFunction<&CircOutCurve>;
    using CircInOutEasingFunction = FormulaEasingFunction<&CircInOutCurve>;
    using ExpoInEasingFunction = FormulaEasingFunction<&ExpoInCurve>;
    using ExpoOutEasingFunction = FormulaEasingFunction<&ExpoOutCurve>;
    using ExpoInOutEasingFunction = FormulaEasingFunction<&ExpoInOutCurve>;
    using ElasticInEasingFunction = FormulaEasingFunction<&ElasticInCurve>;
    using ElasticOutEasingFunction = FormulaEasingFunction<&ElasticOutCurve>;
    using ElastinInOutEasingFunction = FormulaEasingFunction<&ElastinInOutCurve>;
    using BackInEasingFunction = FormulaEasingFunction<&BackInCurve>;
    using BackOutEasingFunction = FormulaEasingFunction<&BackOutCurve>;
    using BackInOutEasingFunction = FormulaEasingFunction<&BackInOutCurve>;
    using BounceInEasingFunction = FormulaEasingFunction<&BounceEaseIn>;
    using BounceOutEasingFunction = FormulaEasingFunction<&BounceEaseOut>;
    using BounceInOutEasingFunction = FormulaEasingFunction<&BounceEaseInOut>;

private:
    static const std::array<std::shared_ptr<IEasingFunction>, TypeCount>& easingFunctions();
    static std::shared_ptr<CustomEasingFunction> defaultEasingFunction();

    static std::vector<std::shared_ptr<CustomEasingFunction>> customEasingFunctions;
    static std::unordered_map<int32_t, int> customEasingFunctionsLink;
    static std::shared_ptr<CustomEasingFunction> defaultEasingFunction_;
};

}  // namespace Veltrane
