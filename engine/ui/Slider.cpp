/*
 * Every change of value, range or rounding goes through Set, which constrains the value, stores it
 * and moves the fill before any listener runs. Pointer input is first turned into a fraction of
 * the slider's width.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/math/Maths.h"
#include "engine/ui/RectTransform.h"

namespace engine {

float Slider::Constrain(float v) const {
    // NaN would compare unequal to any stored value and so count as a change each time.
    if (std::isnan(v)) v = minValue_;
    // Sorting the bounds keeps the clamp valid when the minimum is above the maximum.
    const float lo = Maths::Min(minValue_, maxValue_);
    const float hi = Maths::Max(minValue_, maxValue_);
    v = Maths::Clamp(v, lo, hi);
    return wholeNumbers_ ? static_cast<float>(Maths::RoundToInt(v)) : v;
}

bool Slider::Set(float v) {
    const float constrained = Constrain(v);
    const bool changed = constrained != value_;
    value_ = constrained;
    // Runs even for an unchanged value: raising the maximum from 10 to 20 moves the fill of value
    // 5 from 0.5 to 0.25.
    ShowValue();
    return changed;
}

void Slider::setValue(float v) {
    if (Set(v)) onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float v) { Set(v); }

void Slider::setMinValue(float v) {
    minValue_ = v;
    setValue(value_);
}

void Slider::setMaxValue(float v) {
    maxValue_ = v;
    setValue(value_);
}

void Slider::setWholeNumbers(bool value) {
    wholeNumbers_ = value;
    setValue(value_);
}

float Slider::normalizedValue() const { return Maths::InverseLerp(minValue_, maxValue_, value_); }

void Slider::setNormalizedValue(float t) { setValue(minValue_ + (maxValue_ - minValue_) * Maths::Clamp01(t)); }

void Slider::setFillRect(RectTransform* rect) {
    fillRect_ = rect;
    ShowValue();
}

void Slider::ShowValue() {
    if (RectTransform* fill = fillRect_.get()) fill->setAnchorMax({normalizedValue(), fill->anchorMax().y});
}

void Slider::SetFromPointer(const PointerEventData& eventData) {
    RectTransform* rect = gameObject() != nullptr ? gameObject()->GetComponent<RectTransform>() : nullptr;
    if (rect == nullptr || !IsInteractable()) return;
    Rect area = rect->worldRect();
    if (area.width <= 0.0f) return;
    // With the area starting at 100 and 200 wide, a pointer at 150 gives 0.25; positions outside
    // are clamped by setNormalizedValue.
    setNormalizedValue((eventData.position.x - area.x) / area.width);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    SetFromPointer(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) { SetFromPointer(eventData); }

}  // namespace engine
