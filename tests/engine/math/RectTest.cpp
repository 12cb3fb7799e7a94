/*
 * Checks the edges, overlap, negative sizes and construction of Rect, which is given as a corner
 * and a size.
 */
#include "engine/math/Rect.h"

#include <gtest/gtest.h>

using engine::Rect;
using engine::Vector2;

namespace {

TEST(MathRect, ContainsIsHalfOpen) {
    // Spans x from 1 to 5 and y from 2 to 5. Points on the lower edges belong to it and points on
    // the upper ones do not, so adjoining rectangles never both claim a point.
    const Rect r(1.0f, 2.0f, 4.0f, 3.0f);
    EXPECT_EQ(r.xMax(), 5.0f);
    EXPECT_EQ(r.yMax(), 5.0f);
    EXPECT_EQ(r.center(), (Vector2{3.0f, 3.5f}));
    struct Case {
        Vector2 point;
        bool inside;
    };
    const Case cases[] = {
        {{1.0f, 2.0f}, true},  {{4.999f, 4.999f}, true}, {{5.0f, 3.0f}, false},
        {{3.0f, 5.0f}, false}, {{0.999f, 3.0f}, false},  {{3.0f, 1.999f}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(r.Contains(c.point), c.inside) << c.point.x << ", " << c.point.y;
}

TEST(MathRect, OverlapsNeedsSharedArea) {
    const Rect a(0.0f, 0.0f, 2.0f, 2.0f);
    EXPECT_TRUE(a.Overlaps(Rect(1.0f, 1.0f, 2.0f, 2.0f)));
    EXPECT_FALSE(a.Overlaps(Rect(2.0f, 0.0f, 2.0f, 2.0f)));  // shares an edge only
    EXPECT_TRUE(a.Overlaps(Rect(0.5f, 0.5f, 0.1f, 0.1f)));
    // A rectangle given with negative size only matches when the caller allows it.
    const Rect inverted(2.0f, 2.0f, -1.0f, -1.0f);
    EXPECT_FALSE(inverted.Contains(Vector2{1.5f, 1.5f}));
    // With the flag set, the corner 2 and size -1 are read as the span from 1 to 2.
    EXPECT_TRUE(inverted.Contains(Vector2{1.5f, 1.5f}, true));
    EXPECT_TRUE(a.Overlaps(inverted, true));
}

TEST(MathRect, MinMaxRectAndEquality) {
    const Rect r = Rect::MinMaxRect(-1.0f, -2.0f, 3.0f, 4.0f);
    // The arguments are corners, so the size is 3 - -1 = 4 by 4 - -2 = 6.
    EXPECT_EQ(r, Rect(-1.0f, -2.0f, 4.0f, 6.0f));
    EXPECT_NE(r, Rect(-1.0f, -2.0f, 4.0f, 6.5f));
    Rect moved = r;
    moved.SetCenter(Vector2::zero());
    EXPECT_EQ(moved.center(), Vector2::zero());
    // Recentring moves the corner and must leave the size alone.
    EXPECT_EQ(moved.size(), r.size());
}

}  // namespace
