#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A value between a minimum and a maximum, left to right. Pressing or
// dragging sets the value from the pointer's place along the slider's
// rectangle. The fill rectangle's right anchor follows the value.
class Slider : public Selectable, public IDragHandler {
public:
    Event<float> onValueChanged;

    float minValue() const { return minValue_; }
    float maxValue() const { return maxValue_; }
    void setMinValue(float v);
    void setMaxValue(float v);
    bool wholeNumbers() const { return wholeNumbers_; }
    void setWholeNumbers(bool value);

    float value() const { return value_; }
    // Clamped to the range (and rounded for whole numbers); raises
    // onValueChanged when it changes.
    void setValue(float v);
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;
    void setNormalizedValue(float t);

    RectTransform* fillRect() const { return fillRect_.get(); }
    void setFillRect(RectTransform* rect);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;

private:
    float Constrain(float v) const;
    bool Set(float v);
    void SetFromPointer(const PointerEventData& eventData);
    void ShowValue();

    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    bool wholeNumbers_ = false;
    float value_ = 0.0f;
    Ref<RectTransform> fillRect_;
};

}  // namespace engine
