#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {

class Canvas;
class RectTransform;

// Something an interface canvas draws: a colour over a rectangle. Raycast
// targets are what the event system's pointer can hit.
class Graphic : public Component {
public:
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    bool raycastTarget() const { return raycastTarget_; }
    void setRaycastTarget(bool value) { raycastTarget_ = value; }

    RectTransform* rectTransform() const;
    // The nearest canvas this graphic draws in.
    Canvas* canvas() const;

    // Whether the pointer can hit this graphic now (ignoring where it is): a
    // raycast target, active and enabled, in a drawn screen-space canvas whose
    // deciding raycaster is on, under no canvas group that lets rays through.
    bool CanBeHit() const;

private:
    Color color_ = Color::white();
    bool raycastTarget_ = true;
};

}  // namespace engine
