/*
 * Animates the size and colour of any text component that offers the needed getters and setters.
 * The TextMeshLike concept checks this at compile time, and the accessors then connect the
 * component to the shared accessor case. Interface text has its own font size call, while fades
 * and colour changes go through the templates for all text kinds.
 */
#pragma once

#include <concepts>
#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Maths.h"
#include "engine/ui/Text.h"
#include "game/core/tween/TweenCase.h"
#include "game/core/tween/TweenCaseFunction.h"
#include "game/core/tween/UpdateMethod.h"

namespace Veltrane {

// A text component that draws in the world or in rich text: a font size and
// a colour. The engine's interface text is one; the 3D text mesh kinds take
// any other.
template <class T>
concept TextMeshLike = std::derived_from<T, engine::Component> && requires(T& text, const T& view) {
    { view.fontSize() } -> std::convertible_to<float>;
    // An int is enough here because the font size cases write whole numbers. The getter may return
    // a float, which FontSizeAccess converts.
    text.setFontSize(1);
    { view.color() } -> std::convertible_to<engine::Color>;
    text.setColor(engine::Color{});
};

// One-call animations of text font sizes and colours. Font sizes are whole
// numbers, truncated toward zero at every pass.
class TextTweenCases {
public:
    using CasePtr = std::shared_ptr<TweenCase>;

    template <class T>
    struct FontSizeAccess {
        // A fractional size loses its fraction as it is read, so a text at 14.7 starts its tween
        // from 14.
        static int Get(const T& text) { return engine::Maths::SafeToInt(text.fontSize()); }
        static void Set(T& text, int v) { text.setFontSize(v); }
    };

    using TextFontSize = AccessorTweenCase<engine::Text, int, FontSizeAccess<engine::Text>>;
    template <TextMeshLike T>
    using TextMeshFontSize = AccessorTweenCase<T, int, FontSizeAccess<T>>;
    // Names the same type as TextMeshFontSize for a given T, so the two can't be told apart by
    // overloads or specialisations.
    template <TextMeshLike T>
    using TMPFontSize = AccessorTweenCase<T, int, FontSizeAccess<T>>;
    template <TextMeshLike T>
    using TextMeshFade = AccessorTweenCase<T, float, ColorAlphaAccess<T>>;
    template <TextMeshLike T>
    using TextMeshColor = AccessorTweenCase<T, engine::Color, ColorAccess<T>>;

    // For an engine::Text pointer this overload wins over the template, as a non-template is
    // preferred on an equal match. A pointer to a derived class goes to the template instead. From
    // 10 to 13, eased state 0.5 gives 11.5, shown as 11.
    static CasePtr DOFontSize(engine::Text* tweenObject, int resultValue, float time, float delay = 0.0f,
                              bool unscaledTime = false, UpdateMethod tweenType = UpdateMethod::Update);

    template <TextMeshLike T>
    static CasePtr DOFontSize(T* tweenObject, int resultValue, float time, float delay = 0.0f,
                              bool unscaledTime = false, UpdateMethod tweenType = UpdateMethod::Update) {
        return StartFamilyCase<TextMeshFontSize<T>>(time, delay, unscaledTime, tweenType, tweenObject, resultValue);
    }
    // Takes the alpha to reach as a float and, like DOColor, also accepts interface text, which
    // has no separate overload for either.
    template <TextMeshLike T>
    static CasePtr DOFade(T* tweenObject, float resultValue, float time, float delay = 0.0f, bool unscaledTime = false,
                          UpdateMethod tweenType = UpdateMethod::Update) {
        return StartFamilyCase<TextMeshFade<T>>(time, delay, unscaledTime, tweenType, tweenObject, resultValue);
    }
    template <TextMeshLike T>
    static CasePtr DOColor(T* tweenObject, engine::Color resultValue, float time, float delay = 0.0f,
                           bool unscaledTime = false, UpdateMethod tweenType = UpdateMethod::Update) {
        return StartFamilyCase<TextMeshColor<T>>(time, delay, unscaledTime, tweenType, tweenObject, resultValue);
    }
};

}  // namespace Veltrane
