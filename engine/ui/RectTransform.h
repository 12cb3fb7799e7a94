#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// The rectangle of an interface element, laid out inside its parent's
// rectangle by anchors (fractions of the parent), a pivot (fraction of its
// own rectangle) and an anchored position (the pivot's offset from the point
// the anchors give). It writes its placement into the object's transform, so
// transform tweens and rectangle edits see the same position: the anchored
// position is read back from the transform's local position.
//
// Changing a rectangle's anchors, pivot or size keeps the anchored position
// and size delta of it and of every rectangle under it, as editing the
// layout by hand would.
class RectTransform : public Component {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    // The rectangle of the object, added when it has none yet.
    static RectTransform* Of(GameObject& object);

    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    void setAnchorMin(Vector2 v);
    void setAnchorMax(Vector2 v);
    void setPivot(Vector2 v);
    void setSizeDelta(Vector2 v);
    // Anchors to the parent's corners with no inset: covers the parent.
    void StretchToParent();

    Vector2 anchoredPosition() const;
    void setAnchoredPosition(Vector2 p);
    Vector3 anchoredPosition3D() const;
    void setAnchoredPosition3D(Vector3 p);

    // In local space, relative to the pivot.
    Rect rect() const;
    Vector2 size() const;
    // Sets the size along one axis whatever the anchors are.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // Bottom left, top left, top right, bottom right; local and world.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;
    // The world rectangle projected onto x and y: screen pixels for a
    // screen-space canvas. Rotated rectangles give their bounding box.
    Rect worldRect() const;
    bool ContainsWorldPoint(Vector2 point) const;

    // The rectangle of the parent (empty at the origin when it has none).
    RectTransform* parentRect() const;

private:
    Vector2 AnchorReference() const;
    Rect ParentRect() const;
    template <class F>
    void ChangeKeepingLayout(F&& change);

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
};

}  // namespace engine
