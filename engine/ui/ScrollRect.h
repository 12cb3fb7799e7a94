#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// A viewport over a larger content rectangle. Dragging moves the content
// along the enabled axes by the pointer's movement in canvas units; the
// normalised positions put the content's edge at the viewport's edge (0 is
// left / bottom, 1 is right / top). No inertia: the content stops with the
// pointer.
class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    Event<Vector2> onValueChanged;

    RectTransform* content() const { return content_.get(); }
    void setContent(RectTransform* rect) { content_ = rect; }
    // Its own rectangle when none is set.
    RectTransform* viewport() const;
    void setViewport(RectTransform* rect) { viewport_ = rect; }
    bool horizontal() const { return horizontal_; }
    void setHorizontal(bool value) { horizontal_ = value; }
    bool vertical() const { return vertical_; }
    void setVertical(bool value) { vertical_ = value; }
    bool isDragging() const { return dragging_; }

    Vector2 velocity() const { return {}; }
    void StopMovement() {}

    float horizontalNormalizedPosition() const { return NormalizedPosition(0); }
    void setHorizontalNormalizedPosition(float t) { SetNormalizedPosition(0, t); }
    float verticalNormalizedPosition() const { return NormalizedPosition(1); }
    void setVerticalNormalizedPosition(float t) { SetNormalizedPosition(1, t); }

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

private:
    float NormalizedPosition(int axis) const;
    void SetNormalizedPosition(int axis, float t);
    float Scale() const;

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    bool dragging_ = false;
};

}  // namespace engine
