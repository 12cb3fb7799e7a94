/*
 * Evaluates the easing formulas and keeps the registry of named custom curves. Interpolate
 * switches straight to a formula, while GetFunction hands out a shared object that wraps the same
 * formula, so both routes agree for a given type. The custom side is static state: a list of
 * curves, a map from name hash to position in that list, and a fallback curve. Initialise fills
 * the three together and Reset empties them together. A lookup that misses logs an error and
 * returns the fallback, which is rebuilt if it is gone.
 */
#include "game/core/tween/Ease.h"

#include <cmath>
#include <string>

#include "engine/core/ResetRegistry.h"
#include "engine/platform/Log.h"
#include "engine/text/Format.h"
#include "game/core/save/KeyHash.h"
#include "game/core/tween/CustomEasingFunction.h"

namespace Veltrane {
namespace {

// Thirteen quarter turns, which is three full turns and one quarter. The sine is therefore 1 at p
// = 1, and this lets the elastic-in curve land on 1.
constexpr float kElasticFrequency = 13.0f * Ease::HALF_PI;  // 20.420353 in single precision

float Pow2(float x) { return std::exp2(x); }

}  // namespace

// Positions in this list are what the link map stores, so reordering or erasing entries without
// rebuilding the map would make names find the wrong curve.
std::vector<std::shared_ptr<CustomEasingFunction>> Ease::customEasingFunctions;
// Name hash to position in customEasingFunctions. Only non-null entries are linked.
std::unordered_map<int32_t, int> Ease::customEasingFunctionsLink;
std::shared_ptr<CustomEasingFunction> Ease::defaultEasingFunction_;

// ---------------------------------------------------------------- formulas

float Ease::LinearCurve(float p) { return p; }
float Ease::QuadInCurve(float p) { return p * p; }
// Expands to 2p - p², so p = 0.5 gives 0.75.
float Ease::QuadOutCurve(float p) { return -(p * (p - 2.0f)); }
// Both halves give 0.5 at p = 0.5, so there is no jump where the formula changes.
float Ease::QuadOutInCurve(float p) { return p < 0.5f ? 2.0f * p * p : (-2.0f * p * p) + (4.0f * p) - 1.0f; }
float Ease::CubicInCurve(float p) { return p * p * p; }
float Ease::CubicOutCurve(float p) {
    const float f = p - 1.0f;
    return f * f * f + 1.0f;
}
float Ease::CubicInOutCurve(float p) {
    if (p < 0.5f) return 4.0f * p * p * p;
    const float f = (2.0f * p) - 2.0f;
    return 0.5f * f * f * f + 1.0f;
}
float Ease::QuartInCurve(float p) { return p * p * p * p; }
// The last factor is 1 - p rather than f. An even power would lose the minus sign, and this puts
// it back: the result is 1 - f⁴, or 0.9375 at p = 0.5.
float Ease::QuartOutCurve(float p) {
    const float f = p - 1.0f;
    return f * f * f * (1.0f - p) + 1.0f;
}
// Here f is not doubled, so the factor 8 does the scaling: both halves give 0.5 at the middle,
// from 8/16 and 1 - 8/16.
float Ease::QuartInOutCurve(float p) {
    if (p < 0.5f) return 8.0f * p * p * p * p;
    const float f = p - 1.0f;
    return -8.0f * f * f * f * f + 1.0f;
}
float Ease::QuintInCurve(float p) { return p * p * p * p * p; }
float Ease::QuintOutCurve(float p) {
    const float f = p - 1.0f;
    return f * f * f * f * f + 1.0f;
}
float Ease::QuintInOutCurve(float p) {
    if (p < 0.5f) return 16.0f * p * p * p * p * p;
    const float f = (2.0f * p) - 2.0f;
    return 0.5f * f * f * f * f * f + 1.0f;
}
float Ease::SineInCurve(float p) { return std::sin((p - 1.0f) * HALF_PI) + 1.0f; }
float Ease::SineOutCurve(float p) { return std::sin(p * HALF_PI); }
float Ease::SineInOutCurve(float p) { return 0.5f * (1.0f - std::cos(p * PI)); }
float Ease::CircInCurve(float p) { return 1.0f - std::sqrt(1.0f - (p * p)); }
float Ease::CircOutCurve(float p) { return std::sqrt((2.0f - p) * p); }
// At p = 0.5 the second root is 0 and gives 0.5; at p = 1 it is 1 and gives 1.
float Ease::CircInOutCurve(float p) {
    if (p < 0.5f) return 0.5f * (1.0f - std::sqrt(1.0f - 4.0f * (p * p)));
    return 0.5f * (std::sqrt(-((2.0f * p) - 3.0f) * ((2.0f * p) - 1.0f)) + 1.0f);
}
// The power alone gives 2^-10, about 0.001, at p = 0. The exact test makes the curve start at 0
// without a small step.
float Ease::ExpoInCurve(float p) { return p == 0.0f ? p : Pow2(10.0f * (p - 1.0f)); }
// The same correction at the other end: the formula reaches only about 0.999 at p = 1.
float Ease::ExpoOutCurve(float p) { return p == 1.0f ? p : 1.0f - Pow2(-10.0f * p); }
// Both ends need the exact test here. In between, p = 0.25 gives 0.5 * 2^-5 = 0.015625.
float Ease::ExpoInOutCurve(float p) {
    if (p == 0.0f || p == 1.0f) return p;
    if (p < 0.5f) return 0.5f * Pow2((20.0f * p) - 10.0f);
    return 1.0f - 0.5f * Pow2((-20.0f * p) + 10.0f);
}
float Ease::ElasticInCurve(float p) { return std::sin(kElasticFrequency * p) * Pow2(10.0f * (p - 1.0f)); }
// The phase is moved by one whole unit of p, so the sine is -1 at p = 0, which cancels the added
// 1, and 0 at p = 1, which leaves it.
float Ease::ElasticOutCurve(float p) { return std::sin(-kElasticFrequency * (p + 1.0f)) * Pow2(-10.0f * p) + 1.0f; }
// The halves meet at 0.5: the first gives 0.5 * 1 * 1 there, the second 0.5 * (-1 + 2).
float Ease::ElastinInOutCurve(float p) {
    if (p < 0.5f) return 0.5f * std::sin(kElasticFrequency * (2.0f * p)) * Pow2(10.0f * ((2.0f * p) - 1.0f));
    return 0.5f * (std::sin(-kElasticFrequency * (2.0f * p)) * Pow2(-10.0f * ((2.0f * p) - 1.0f)) + 2.0f);
}
// Dips below zero before it rises: p = 0.5 gives 0.125 - 0.5 = -0.375. Code that uses the result
// must accept values outside 0 to 1.
float Ease::BackInCurve(float p) { return p * p * p - p * std::sin(p * PI); }
// The back-in curve turned round, so it overshoots instead: p = 0.5 gives 1.375.
float Ease::BackOutCurve(float p) {
    const float f = 1.0f - p;
    return 1.0f - (f * f * f - f * std::sin(f * PI));
}
float Ease::BackInOutCurve(float p) {
    if (p < 0.5f) {
        const float f = 2.0f * p;
        return 0.5f * (f * f * f - f * std::sin(f * PI));
    }
    // Equals 2 - 2p, falling from 1 to 0 over the second half, so the back-out shape is squeezed
    // into the range from 0.5 up.
    const float f = 1.0f - ((2.0f * p) - 1.0f);
    return 0.5f * (1.0f - (f * f * f - f * std::sin(f * PI))) + 0.5f;
}

float Ease::BounceEaseIn(float p) { return 1.0f - BounceEaseOut(1.0f - p); }

// Four parabolas joined where the value is 1: at 4/11, 8/11 and 0.9, with the last one also ending
// at 1. The coefficients and the limits belong together; changing one alone opens a jump at a
// joint.
float Ease::BounceEaseOut(float p) {
    if (p < 4.0f / 11.0f) return (121.0f * p * p) / 16.0f;
    if (p < 8.0f / 11.0f) return (363.0f / 40.0f * p * p) - (99.0f / 10.0f * p) + 17.0f / 5.0f;
    if (p < 0.9f) return (4356.0f / 361.0f * p * p) - (35442.0f / 1805.0f * p) + 16061.0f / 1805.0f;
    return (54.0f / 5.0f * p * p) - (513.0f / 25.0f * p) + 268.0f / 25.0f;
}

// Each half plays a whole bounce at double speed and half height. For p = 0.25, BounceEaseIn(0.5)
// is 0.28125, so the result is 0.140625.
float Ease::BounceEaseInOut(float p) {
    if (p < 0.5f) return 0.5f * BounceEaseIn(p * 2.0f);
    return 0.5f * BounceEaseOut(p * 2.0f - 1.0f) + 0.5f;
}

// ---------------------------------------------------------------- lookup

const std::array<std::shared_ptr<Ease::IEasingFunction>, Ease::TypeCount>& Ease::easingFunctions() {
    // Indexed by the type's value; the order below is the enum's order.
    static const std::array<std::shared_ptr<IEasingFunction>, TypeCount> functions = {
        std::make_shared<LinearEasingFunction>(),       std::make_shared<QuadInEasingFunction>(),
        std::make_shared<QuadOutEasingFunction>(),      std::make_shared<QuadOutInEasingFunction>(),
        std::make_shared<CubicInEasingFunction>(),      std::make_shared<CubicOutEasingFunction>(),
        std::make_shared<CubicInOutEasingFunction>(),   std::make_shared<QuartInEasingFunction>(),
        std::make_shared<QuartOutEasingFunction>(),     std::make_shared<QuartInOutEasingFunction>(),
        std::make_shared<QuintInEasingFunction>(),      std::make_shared<QuintOutEasingFunction>(),
        std::make_shared<QuintInOutEasingFunction>(),   std::make_shared<SineInEasingFunction>(),
        std::make_shared<SineOutEasingFunction>(),      std::make_shared<SineInOutEasingFunction>(),
        std::make_shared<CircInEasingFunction>(),       std::make_shared<CircOutEasingFunction>(),
        std::make_shared<CircInOutEasingFunction>(),    std::make_shared<ExpoInEasingFunction>(),
        std::make_shared<ExpoOutEasingFunction>(),      std::make_shared<ExpoInOutEasingFunction>(),
        std::make_shared<ElasticInEasingFunction>(),    std::make_shared<ElasticOutEasingFunction>(),
        std::make_shared<ElastinInOutEasingFunction>(), std::make_shared<BackInEasingFunction>(),
        std::make_shared<BackOutEasingFunction>(),      std::make_shared<BackInOutEasingFunction>(),
        std::make_shared<BounceInEasingFunction>(),     std::make_shared<BounceOutEasingFunction>(),
        std::make_shared<BounceInOutEasingFunction>(),
    };
    // The array is built on the first call and lives until the program ends, which keeps the
    // references returned by GetFunction valid.
    return functions;
}

const std::shared_ptr<Ease::IEasingFunction>& Ease::GetFunction(Type type) {
    const int index = static_cast<int>(type);
    // Tested as a signed number before the cast to size_t, since -1 would otherwise become a huge
    // index.
    if (index < 0 || index >= TypeCount) {
        engine::Log::Error(engine::Format("[Tween]: Unknown easing type {0}; linear easing is used.", index));
        return easingFunctions()[0];
    }
    return easingFunctions()[static_cast<size_t>(index)];
}

float Ease::Interpolate(float p, Type type) {
    // By the formula itself: every running case asks this each pass, and the
    // shared function objects are for holders that need one.
    switch (type) {
    // There is no default label, so a value outside the enumerators drops past the switch to the
    // logged fallback. A new type needs a case here, an entry in the function array and a higher
    // TypeCount.
    case Type::Linear:
        return LinearCurve(p);
    case Type::QuadIn:
        return QuadInCurve(p);
    case Type::QuadOut:
        return QuadOutCurve(p);
    case Type::QuadOutIn:
        return QuadOutInCurve(p);
    case Type::CubicIn:
        return CubicInCurve(p);
    case Type::CubicOut:
        return CubicOutCurve(p);
    case Type::CubicInOut:
        return CubicInOutCurve(p);
    case Type::QuartIn:
        return QuartInCurve(p);
    case Type::QuartOut:
        return QuartOutCurve(p);
    case Type::QuartInOut:
        return QuartInOutCurve(p);
    case Type::QuintIn:
        return QuintInCurve(p);
    case Type::QuintOut:
        return QuintOutCurve(p);
    case Type::QuintInOut:
        return QuintInOutCurve(p);
    case Type::SineIn:
        return SineInCurve(p);
    case Type::SineOut:
        return SineOutCurve(p);
    case Type::SineInOut:
        return SineInOutCurve(p);
    case Type::CircIn:
        return CircInCurve(p);
    case Type::CircOut:
        return CircOutCurve(p);
    case Type::CircInOut:
        return CircInOutCurve(p);
    case Type::ExpoIn:
        return ExpoInCurve(p);
    case Type::ExpoOut:
        return ExpoOutCurve(p);
    case Type::ExpoInOut:
        return ExpoInOutCurve(p);
    case Type::ElasticIn:
        return ElasticInCurve(p);
    case Type::ElasticOut:
        return ElasticOutCurve(p);
    case Type::ElastinInOut:
        return ElastinInOutCurve(p);
    case Type::BackIn:
        return BackInCurve(p);
    case Type::BackOut:
        return BackOutCurve(p);
    case Type::BackInOut:
        return BackInOutCurve(p);
    case Type::BounceIn:
        return BounceEaseIn(p);
    case Type::BounceOut:
        return BounceEaseOut(p);
    case Type::BounceInOut:
        return BounceEaseInOut(p);
    }
    return GetFunction(type)->Interpolate(p);  // logs the unknown type, eases linearly
}

// ---------------------------------------------------------------- custom curves

std::shared_ptr<CustomEasingFunction> Ease::defaultEasingFunction() {
    // Also made on demand, so a lookup before the start-up module ran still
    // has a curve to fall back on.
    if (!defaultEasingFunction_) {
        engine::AnimationCurve smoothStep({{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
        defaultEasingFunction_ = std::make_shared<CustomEasingFunction>("default", std::move(smoothStep));
    }
    return defaultEasingFunction_;
}

void Ease::Initialise(const std::vector<std::shared_ptr<CustomEasingFunction>>& easingFunctions) {
    // Old positions mean nothing once the list is replaced, so the map is emptied first.
    customEasingFunctionsLink = {};
    customEasingFunctions = easingFunctions;
    for (size_t i = 0; i < customEasingFunctions.size(); ++i) {
        const std::shared_ptr<CustomEasingFunction>& function = customEasingFunctions[i];
        // A null entry is skipped but keeps its place in the list. With {A, null, B}, B is linked
        // to position 2.
        if (!function) continue;
        function->Initialise();
        // try_emplace leaves an existing entry alone. Keys are hashes, so two different names with
        // an equal hash also count as taken.
        customEasingFunctionsLink.try_emplace(KeyHash::Of(function->Name()), static_cast<int>(i));
    }
    // Dropped and made again at once; a holder of the earlier default keeps its own reference to
    // it.
    defaultEasingFunction_.reset();
    defaultEasingFunction();
}

void Ease::Reset() {
    customEasingFunctions.clear();
    customEasingFunctionsLink.clear();
    defaultEasingFunction_.reset();
}

namespace {

// Constructed during static initialisation, it ties Reset to the name "Ease" without any call from
// other code.
const engine::ResetHook kResetHook{"Ease", &Ease::Reset};

}  // namespace

std::shared_ptr<CustomEasingFunction> Ease::GetCustomEasingFunction(std::string_view name) {
    auto found = customEasingFunctionsLink.find(KeyHash::Of(name));
    if (found == customEasingFunctionsLink.end()) {
        engine::Log::Error(engine::Format("[Tween]: Custom easing {0} is missing!", std::string(name)));
        return defaultEasingFunction();
    }
    // Cannot be null, because null entries were never linked.
    return customEasingFunctions[static_cast<size_t>(found->second)];
}

// The hash must come from KeyHash::Of, as the map's keys do. No name is at hand here, so the error
// cannot say which curve was asked for.
std::shared_ptr<CustomEasingFunction> Ease::GetCustomEasingFunction(int32_t hash) {
    auto found = customEasingFunctionsLink.find(hash);
    if (found == customEasingFunctionsLink.end()) {
        engine::Log::Error("[Tween]: Custom easing is missing!");
        return defaultEasingFunction();
    }
    return customEasingFunctions[static_cast<size_t>(found->second)];
}

}  // namespace Veltrane
