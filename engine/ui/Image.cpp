/*
 * Keeps the fill amount in range and fits the rectangle to the sprite.
 */
#include "engine/ui/Image.h"

#include <cmath>

#include "engine/math/Maths.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// NaN has no place in the range, so it is turned into 0 before clamping.
void Image::setFillAmount(float amount) { fillAmount_ = std::isnan(amount) ? 0.0f : Maths::Clamp01(amount); }

void Image::SetNativeSize() {
    Sprite* s = sprite();
    RectTransform* rect = rectTransform();
    if (s == nullptr || rect == nullptr) return;
    // With both anchors at one point the parent adds nothing to the size, so sizeDelta alone is
    // the size.
    rect->setAnchorMax(rect->anchorMin());
    rect->setSizeDelta({s->rect().width, s->rect().height});
}

}  // namespace engine
