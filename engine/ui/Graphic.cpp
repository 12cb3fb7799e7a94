/*
 * Decides whether a graphic can take the pointer, testing its own state first, then its canvas,
 * raycaster and canvas groups.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const {
    // Of adds a RectTransform when the object has none, so asking for it can change the object.
    return gameObject() != nullptr ? RectTransform::Of(*gameObject()) : nullptr;
}

Canvas* Graphic::canvas() const { return GetComponentInParent<Canvas>(); }

namespace {

// The nearest canvas with a raycaster decides; a canvas with none defers to
// the canvases above it.
bool RaycasterAllows(Canvas* canvas) {
    // The first raycaster found settles the answer even when it is off: a disabled one on a nested
    // canvas is not overruled by an enabled one above.
    for (Canvas* c = canvas; c != nullptr; c = c->parentCanvas())
        if (auto* raycaster = c->GetComponent<GraphicRaycaster>()) return raycaster->isActiveAndEnabled();
    return false;
}

}  // namespace

bool Graphic::CanBeHit() const {
    if (!raycastTarget_ || !isActiveAndEnabled()) return false;
    Canvas* drawnIn = canvas();
    if (drawnIn == nullptr || !drawnIn->isDrawn()) return false;
    if (drawnIn->rootCanvas()->renderMode() == Canvas::RenderMode::WorldSpace) return false;
    return RaycasterAllows(drawnIn) && CanvasGroup::AllowsRaycasts(*gameObject());
}

}  // namespace engine
