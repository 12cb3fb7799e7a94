#pragma once

#include "engine/math/Vector2.h"

namespace engine {

// Axis-aligned rectangle from its minimum corner. Containment is half-open:
// the left and bottom edges are inside, the right and top edges are not, so
// tiled rectangles never both claim a point.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float width_, float height_) : x(x_), y(y_), width(width_), height(height_) {}
    constexpr Rect(Vector2 position, Vector2 size) : x(position.x), y(position.y), width(size.x), height(size.y) {}

    static constexpr Rect zero() { return {}; }
    static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 min() const { return {xMin(), yMin()}; }
    constexpr Vector2 max() const { return {xMax(), yMax()}; }
    constexpr Vector2 position() const { return {x, y}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }

    void SetPosition(Vector2 p) {
        x = p.x;
        y = p.y;
    }
    void SetSize(Vector2 s) {
        width = s.x;
        height = s.y;
    }
    // Moves the centre, keeping the size.
    void SetCenter(Vector2 c) {
        x = c.x - width * 0.5f;
        y = c.y - height * 0.5f;
    }

    // With allowInverse, a negative width or height is treated as the mirrored rectangle.
    bool Contains(Vector2 point, bool allowInverse = false) const;
    // Edges that only touch do not overlap.
    bool Overlaps(const Rect& other, bool allowInverse = false) const;
};

// Exact comparison: rectangles usually come from layout, not from arithmetic drift.
constexpr bool operator==(const Rect& a, const Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
constexpr bool operator!=(const Rect& a, const Rect& b) { return !(a == b); }

}  // namespace engine
