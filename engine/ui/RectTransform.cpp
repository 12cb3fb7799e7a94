/*
 * Derives a rectangle from anchors, pivot and size delta, measured against the parent's rectangle.
 * Sizes are not cached: each query climbs the parents until one has no RectTransform. The place is
 * stored only as the transform's local position, and the anchored position is its offset from a
 * reference point that the anchors and the parent's rectangle determine. Layout setters therefore
 * go through ChangeKeepingLayout, which saves those offsets for this rectangle and its descendants
 * and applies them again after the change.
 */
#include "engine/ui/RectTransform.h"

#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Maths.h"

namespace engine {

namespace {

// Each axis has its own factor, as a pivot may differ in x and y.
Vector2 Lerp2(Vector2 a, Vector2 b, Vector2 t) { return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y}; }

void CollectDescendants(RectTransform& root, std::vector<RectTransform*>& out) {
    Transform* t = root.transform();
    for (int i = 0; i < t->childCount(); ++i) {
        GameObject* child = t->GetChild(i)->gameObject();
        // A child without a RectTransform ends its branch: whatever lies below it has no parent
        // rectangle, so changes up here do not affect its layout.
        if (RectTransform* r = child->GetComponent<RectTransform>()) {
            out.push_back(r);
            CollectDescendants(*r, out);
        }
    }
}

}  // namespace

RectTransform* RectTransform::Of(GameObject& object) {
    if (RectTransform* r = object.GetComponent<RectTransform>()) return r;
    return object.AddComponent<RectTransform>();
}

RectTransform* RectTransform::parentRect() const {
    Transform* parent = transform() != nullptr ? transform()->parent() : nullptr;
    return parent != nullptr ? parent->gameObject()->GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::ParentRect() const {
    RectTransform* parent = parentRect();
    // Without a parent rectangle the anchors have nothing to span, and the size is sizeDelta
    // alone.
    return parent != nullptr ? parent->rect() : Rect{};
}

Vector2 RectTransform::size() const {
    Rect parent = ParentRect();
    // With a parent 200 wide, anchors at 0.25 and 0.75 and a sizeDelta of 20, the width is 200 *
    // 0.5 + 20 = 120.
    return {parent.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
            parent.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
}

Rect RectTransform::rect() const {
    Vector2 s = size();
    // The pivot is the local origin: a width of 120 with pivot 0.5 runs from -60 to 60.
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

Vector2 RectTransform::AnchorReference() const {
    Rect parent = ParentRect();
    // The pivot picks the point between the anchors. For anchors 0.25 and 0.75 and pivot 0.5 that
    // is 0.5; in a parent running from -100 to 100 the reference is then 0.
    Vector2 anchor = Lerp2(anchorMin_, anchorMax_, pivot_);
    return {parent.x + anchor.x * parent.width, parent.y + anchor.y * parent.height};
}

Vector2 RectTransform::anchoredPosition() const {
    if (transform() == nullptr) return {};
    Vector3 local = transform()->localPosition();
    Vector2 reference = AnchorReference();
    return {local.x - reference.x, local.y - reference.y};
}

void RectTransform::setAnchoredPosition(Vector2 p) {
    if (transform() == nullptr) return;
    Vector2 reference = AnchorReference();
    // Only x and y belong to the layout, so the depth is carried over.
    transform()->setLocalPosition({reference.x + p.x, reference.y + p.y, transform()->localPosition().z});
}

Vector3 RectTransform::anchoredPosition3D() const {
    Vector2 p = anchoredPosition();
    return {p.x, p.y, transform() != nullptr ? transform()->localPosition().z : 0.0f};
}

void RectTransform::setAnchoredPosition3D(Vector3 p) {
    if (transform() == nullptr) return;
    Vector2 reference = AnchorReference();
    transform()->setLocalPosition({reference.x + p.x, reference.y + p.y, p.z});
}

template <class F>
void RectTransform::ChangeKeepingLayout(F&& change) {
    std::vector<RectTransform*> affected{this};
    if (transform() != nullptr) CollectDescendants(*this, affected);
    std::vector<Vector2> positions;
    positions.reserve(affected.size());
    // These must be read before the change, because they are computed from the very values it
    // alters.
    for (RectTransform* r : affected) positions.push_back(r->anchoredPosition());
    change();
    // Parents come before their children, so each sees its parent's new rectangle.
    for (size_t i = 0; i < affected.size(); ++i) affected[i]->setAnchoredPosition(positions[i]);
}

void RectTransform::setAnchorMin(Vector2 v) {
    ChangeKeepingLayout([&] { anchorMin_ = v; });
}
void RectTransform::setAnchorMax(Vector2 v) {
    ChangeKeepingLayout([&] { anchorMax_ = v; });
}
void RectTransform::setPivot(Vector2 v) {
    ChangeKeepingLayout([&] { pivot_ = v; });
}
void RectTransform::setSizeDelta(Vector2 v) {
    ChangeKeepingLayout([&] { sizeDelta_ = v; });
}

void RectTransform::StretchToParent() {
    // All three values change in one step, so the descendants are saved and placed again only
    // once.
    ChangeKeepingLayout([&] {
        anchorMin_ = Vector2::zero();
        anchorMax_ = Vector2::one();
        sizeDelta_ = Vector2::zero();
    });
    // The step above restored the old offset; zeroing it makes the rectangle coincide with the
    // parent's.
    setAnchoredPosition(Vector2::zero());
}

// Solves the size formula for sizeDelta: a width of 150 under a parent 200 wide with anchors 0 and
// 1 needs -50. The other axis keeps its value.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float value) {
    Rect parent = ParentRect();
    Vector2 delta = sizeDelta_;
    if (axis == Axis::Horizontal)
        delta.x = value - parent.width * (anchorMax_.x - anchorMin_.x);
    else
        delta.y = value - parent.height * (anchorMax_.y - anchorMin_.y);
    setSizeDelta(delta);
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    Rect r = rect();
    // The order goes round the edge from the minimum corner: up, across, then down.
    return {Vector3{r.xMin(), r.yMin(), 0}, Vector3{r.xMin(), r.yMax(), 0}, Vector3{r.xMax(), r.yMax(), 0},
            Vector3{r.xMax(), r.yMin(), 0}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    std::array<Vector3, 4> corners = GetLocalCorners();
    if (transform() != nullptr)
        for (Vector3& c : corners) c = transform()->TransformPoint(c);
    return corners;
}

// Gives the axis-aligned box around the corners. For a rotated rectangle it is larger than the
// shape: a square of side 100 turned by 45 degrees gives about 141 each way.
Rect RectTransform::worldRect() const {
    std::array<Vector3, 4> corners = GetWorldCorners();
    // Starting from a real corner instead of zero keeps the world origin out of the box.
    float xmin = corners[0].x, xmax = corners[0].x, ymin = corners[0].y, ymax = corners[0].y;
    for (const Vector3& c : corners) {
        xmin = Maths::Min(xmin, c.x);
        xmax = Maths::Max(xmax, c.x);
        ymin = Maths::Min(ymin, c.y);
        ymax = Maths::Max(ymax, c.y);
    }
    return Rect::MinMaxRect(xmin, ymin, xmax, ymax);
}

bool RectTransform::ContainsWorldPoint(Vector2 point) const {
    Rect r = worldRect();
    // The edges count as inside, so a point on a border shared by two rectangles is in both.
    return point.x >= r.xMin() && point.x <= r.xMax() && point.y >= r.yMin() && point.y <= r.yMax();
}

}  // namespace engine
