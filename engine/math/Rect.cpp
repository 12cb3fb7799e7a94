/*
 * Point and overlap tests for rectangles; allowInverse first turns negative sizes positive.
 */
#include "engine/math/Rect.h"

namespace engine {

namespace {

Rect Ordered(const Rect& r) {
    Rect result = r;
    if (result.width < 0.0f) {
        // Move the origin before flipping the sign: x 10, width -4 becomes x 6, width 4.
        result.x += result.width;
        result.width = -result.width;
    }
    if (result.height < 0.0f) {
        result.y += result.height;
        result.height = -result.height;
    }
    return result;
}

}  // namespace

bool Rect::Contains(Vector2 point, bool allowInverse) const {
    const Rect r = allowInverse ? Ordered(*this) : *this;
    // The max edges are excluded.
    return point.x >= r.xMin() && point.x < r.xMax() && point.y >= r.yMin() && point.y < r.yMax();
}

bool Rect::Overlaps(const Rect& other, bool allowInverse) const {
    const Rect a = allowInverse ? Ordered(*this) : *this;
    const Rect b = allowInverse ? Ordered(other) : other;
    // Strict comparisons, so rectangles that merely touch do not overlap.
    return b.xMax() > a.xMin() && b.xMin() < a.xMax() && b.yMax() > a.yMin() && b.yMin() < a.yMax();
}

}  // namespace engine
