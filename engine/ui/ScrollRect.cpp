/*
 * Scrolls by moving the content's anchored position, and works out the normalised positions afresh
 * from the two world rectangles, so no separate scroll offset is stored. Dragging and setting a
 * position both finish by raising onValueChanged with the positions of both axes.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/math/Maths.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* ScrollRect::viewport() const {
    if (RectTransform* v = viewport_.get()) return v;
    // Of() adds a rectangle when the object has none, so even this const query can change the
    // object.
    return gameObject() != nullptr ? RectTransform::Of(*gameObject()) : nullptr;
}

float ScrollRect::Scale() const {
    Canvas* canvas = GetComponentInParent<Canvas>();
    return canvas != nullptr ? canvas->scaleFactor() : 1.0f;
}

// Content and viewport edges compared in world space, so nesting and pivots
// do not matter.
float ScrollRect::NormalizedPosition(int axis) const {
    RectTransform* c = content();
    RectTransform* v = viewport();
    if (c == nullptr || v == nullptr) return 0.0f;
    Rect cr = c->worldRect();
    Rect vr = v->worldRect();
    const float contentMin = axis == 0 ? cr.xMin() : cr.yMin();
    const float hidden = axis == 0 ? cr.width - vr.width : cr.height - vr.height;
    const float viewMin = axis == 0 ? vr.xMin() : vr.yMin();
    // Content no larger than the viewport has nothing to scroll; returning here also avoids
    // dividing by zero.
    if (hidden <= 0.0f) return 0.0f;
    // Not clamped. Content from -50 to 250 under a viewport from 0 to 100 hides 200, giving 50 /
    // 200 = 0.25.
    return (viewMin - contentMin) / hidden;
}

void ScrollRect::SetNormalizedPosition(int axis, float t) {
    RectTransform* c = content();
    RectTransform* v = viewport();
    if (c == nullptr || v == nullptr) return;
    Rect cr = c->worldRect();
    Rect vr = v->worldRect();
    const float hidden = axis == 0 ? cr.width - vr.width : cr.height - vr.height;
    if (hidden <= 0.0f) return;
    // The inverse of NormalizedPosition: with 200 hidden and the viewport starting at 0, t = 0.25
    // wants the content's edge at -50.
    const float wantedMin = (axis == 0 ? vr.xMin() : vr.yMin()) - Maths::Clamp01(t) * hidden;
    const float shiftWorld = wantedMin - (axis == 0 ? cr.xMin() : cr.yMin());
    Vector2 p = c->anchoredPosition();
    (axis == 0 ? p.x : p.y) += shiftWorld / Scale();
    c->setAnchoredPosition(p);
    onValueChanged.Invoke({horizontalNormalizedPosition(), verticalNormalizedPosition()});
}

void ScrollRect::OnBeginDrag(PointerEventData&) { dragging_ = true; }

void ScrollRect::OnDrag(PointerEventData& eventData) {
    RectTransform* c = content();
    if (c == nullptr) return;
    const float scale = Scale();
    Vector2 p = c->anchoredPosition();
    // The pointer's delta is divided by the canvas scale: at scale 2, 10 pixels move the content
    // by 5 units.
    if (horizontal_) p.x += eventData.delta.x / scale;
    if (vertical_) p.y += eventData.delta.y / scale;
    c->setAnchoredPosition(p);
    onValueChanged.Invoke({horizontalNormalizedPosition(), verticalNormalizedPosition()});
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

}  // namespace engine
