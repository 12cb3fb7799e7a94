/*
 * Fits root screen-space canvases to the screen and answers what nested ones take from those above
 * them. No link between canvases is stored: parentCanvas searches the hierarchy on each call, and
 * order, scale and drawn state are worked out from it when asked. The constructor and destructor
 * keep each canvas in the live list that RefreshAll walks, while the setters and enabling call
 * Refresh directly.
 */
#include "engine/ui/Canvas.h"

#include <bit>
#include <cstdint>

#include "engine/core/Engine.h"
#include "engine/core/LiveList.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/platform/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// Compares representations, not values: 0.0 and -0.0 count as different, and a NaN equals the same
// NaN, so it is not rewritten every frame.
bool SameBits(float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }
bool SameBits(const Vector3& a, const Vector3& b) {
    return SameBits(a.x, b.x) && SameBits(a.y, b.y) && SameBits(a.z, b.z);
}
bool SameBits(const Quaternion& a, const Quaternion& b) {
    return SameBits(a.x, b.x) && SameBits(a.y, b.y) && SameBits(a.z, b.z) && SameBits(a.w, b.w);
}

}  // namespace

Canvas::Canvas() { LiveList<Canvas>::Add(this); }

Canvas::~Canvas() { LiveList<Canvas>::Remove(this); }

void Canvas::setRenderMode(RenderMode mode) {
    renderMode_ = mode;
    Refresh();
}

Canvas* Canvas::parentCanvas() const {
    Transform* parent = transform() != nullptr ? transform()->parent() : nullptr;
    // The search starts at the parent object, so a canvas never finds itself and the upward walks
    // end.
    return parent != nullptr ? parent->gameObject()->GetComponentInParent<Canvas>(true) : nullptr;
}

Canvas* Canvas::rootCanvas() {
    Canvas* c = this;
    while (Canvas* parent = c->parentCanvas()) c = parent;
    return c;
}

int Canvas::renderOrder() const {
    // With a root at 5, a nested canvas set to 9 gives 5 until it overrides sorting, then 9.
    if (overrideSorting_) return sortingOrder_;
    Canvas* parent = parentCanvas();
    return parent != nullptr ? parent->renderOrder() : sortingOrder_;
}

float Canvas::scaleFactor() const {
    // The parent is asked first, so a nested canvas's own scaler and stored factor have no effect.
    if (Canvas* parent = parentCanvas()) return parent->scaleFactor();
    if (auto* scaler = GetComponent<CanvasScaler>(); scaler != nullptr && scaler->enabled())
        return scaler->ComputeScaleFactor();
    return scaleFactor_;
}

void Canvas::setScaleFactor(float factor) {
    // Written as a negation so that NaN is refused along with zero and negatives; Refresh divides
    // by this factor.
    if (!(factor > 0.0f)) {
        Log::Warning("[Canvas]: scale factor must be above 0; kept " + std::to_string(scaleFactor_));
        return;
    }
    scaleFactor_ = factor;
    Refresh();
}

Rect Canvas::pixelRect() const {
    return {0.0f, 0.0f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

bool Canvas::isDrawn() const {
    for (const Canvas* c = this; c != nullptr; c = c->parentCanvas())
        if (!c->isActiveAndEnabled()) return false;
    return true;
}

RectTransform* Canvas::rectTransform() { return gameObject() != nullptr ? RectTransform::Of(*gameObject()) : nullptr; }

// On a 1920 by 1080 screen with factor 2, the size becomes 960 by 540, the scale 2 and the centre
// (960, 540). Nested and world-space canvases keep the pose they have.
void Canvas::Refresh() {
    if (gameObject() == nullptr || !isRootCanvas() || renderMode_ == RenderMode::WorldSpace) return;
    const float factor = scaleFactor();
    const Rect screen = pixelRect();
    RectTransform* rect = rectTransform();
    // With both anchors on the same point, sizeDelta is the full size of the rectangle, whatever
    // the parent measures.
    if (rect->anchorMin() != Vector2::zero()) rect->setAnchorMin(Vector2::zero());
    if (rect->anchorMax() != Vector2::zero()) rect->setAnchorMax(Vector2::zero());
    if (rect->pivot() != Vector2(0.5f, 0.5f)) rect->setPivot({0.5f, 0.5f});
    const Vector2 size{screen.width / factor, screen.height / factor};
    if (rect->sizeDelta() != size) rect->setSizeDelta(size);
    // Written only when it differs: each write tells the whole interface
    // under the canvas that its pose changed, and this runs every frame.
    Transform* t = transform();
    const Vector3 centre{screen.width * 0.5f, screen.height * 0.5f, 0.0f};
    // The centre is a world position, while the transform takes one relative to its parent, so it
    // is converted when there is a parent.
    const Vector3 local = t->parent() != nullptr ? t->parent()->InverseTransformPoint(centre) : centre;
    if (!SameBits(t->localPosition(), local)) t->setLocalPosition(local);
    const Quaternion upright = Quaternion::identity();
    if (!SameBits(t->localRotation(), upright)) t->setLocalRotation(upright);
    const Vector3 scale{factor, factor, factor};
    if (!SameBits(t->localScale(), scale)) t->setLocalScale(scale);
}

// Every frame: the canvases there are stand in for a walk of every object.
// A root canvas fits only itself, so the order they are fitted in is of no
// matter.
void Canvas::RefreshAll() {
    Engine* engine = Engine::TryCurrent();
    if (engine == nullptr) return;
    const std::vector<Canvas*>& canvases = LiveList<Canvas>::All();
    // The list is a live reference; an index and a size read on each pass hold up if it grows
    // during a Refresh.
    for (size_t i = 0; i < canvases.size(); ++i) {
        Canvas* canvas = canvases[i];
        if (canvas->gameObject() == nullptr || !engine->IsListed(*canvas->gameObject())) continue;
        if (canvas->isRootCanvas()) canvas->Refresh();
    }
}

void Canvas::OnEngineEnable() {
    if (Engine* engine = Engine::TryCurrent()) engine->GetSystem<CanvasSystem>();
    // Fits the canvas at once, so its size is right before the next RefreshAll.
    Refresh();
}

}  // namespace engine
