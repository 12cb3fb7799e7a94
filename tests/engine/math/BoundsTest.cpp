/*
 * Checks an axis-aligned box given by its centre and full size: growing it, testing points and
 * other boxes against it, measuring distance and casting rays. Boundaries count as part of the box
 * throughout, so touching boxes intersect and a ray along a face hits. Most numbers are small
 * enough for exact comparison; ray distances get a tolerance because they may involve a square
 * root.
 */
#include "engine/math/Bounds.h"

#include <gtest/gtest.h>

using engine::Bounds;
using engine::Vector3;

namespace {

TEST(MathBounds, EncapsulateGrowsToCoverPointsAndBoxes) {
    // A box of size zero still holds its centre, so the origin stays covered: min z is 0 although
    // both added points have a larger z.
    Bounds b(Vector3::zero(), Vector3::zero());
    b.Encapsulate(Vector3{1.0f, 2.0f, 3.0f});
    b.Encapsulate(Vector3{-1.0f, -1.0f, 0.5f});
    EXPECT_EQ(b.min(), (Vector3{-1.0f, -1.0f, 0.0f}));
    EXPECT_EQ(b.max(), (Vector3{1.0f, 2.0f, 3.0f}));
    EXPECT_EQ(b.center, (Vector3{0.0f, 0.5f, 1.5f}));

    // The second argument is the full size, so this box runs from 9 to 11 in x and from -1 to 1 in
    // y and z.
    b.Encapsulate(Bounds(Vector3{10.0f, 0.0f, 0.0f}, Vector3{2.0f, 2.0f, 2.0f}));
    EXPECT_EQ(b.max(), (Vector3{11.0f, 2.0f, 3.0f}));
    EXPECT_EQ(b.min(), (Vector3{-1.0f, -1.0f, -1.0f}));

    // Covering something already inside changes nothing.
    const Bounds before = b;
    b.Encapsulate(Vector3{0.0f, 0.0f, 0.0f});
    EXPECT_EQ(b, before);

    // The amount is added to the whole size of each axis, not to each side.
    b.Expand(2.0f);
    EXPECT_EQ(b.size(), before.size() + Vector3(2.0f, 2.0f, 2.0f));
}

TEST(MathBounds, ContainsIncludesTheFaces) {
    // Half the size on either side of the centre gives x from 0 to 2, y from -1 to 3 and z from -2
    // to 4.
    const Bounds b(Vector3{1.0f, 1.0f, 1.0f}, Vector3{2.0f, 4.0f, 6.0f});
    struct Case {
        Vector3 point;
        bool inside;
    };
    const Case cases[] = {
        {{1.0f, 1.0f, 1.0f}, true},    {{0.0f, -1.0f, -2.0f}, true},   {{2.0f, 3.0f, 4.0f}, true},
        {{2.001f, 1.0f, 1.0f}, false}, {{1.0f, -1.001f, 1.0f}, false}, {{1.0f, 1.0f, 4.01f}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(b.Contains(c.point), c.inside) << c.point.x << ", " << c.point.y << ", " << c.point.z;
}

TEST(MathBounds, IntersectsAndDistance) {
    const Bounds a(Vector3::zero(), Vector3{2.0f, 2.0f, 2.0f});
    EXPECT_TRUE(a.Intersects(Bounds(Vector3{2.0f, 0.0f, 0.0f}, Vector3{2.0f, 2.0f, 2.0f})));  // touching
    EXPECT_FALSE(a.Intersects(Bounds(Vector3{2.1f, 0.0f, 0.0f}, Vector3{2.0f, 2.0f, 2.0f})));
    EXPECT_TRUE(a.Intersects(Bounds(Vector3::zero(), Vector3{0.1f, 0.1f, 0.1f})));  // nested
    // Each axis is clamped on its own: 5 to 1, 0.5 unchanged, -3 to -1.
    EXPECT_EQ(a.ClosestPoint(Vector3{5.0f, 0.5f, -3.0f}), (Vector3{1.0f, 0.5f, -1.0f}));
    // The nearest point is (1, 1, 0), so the offsets are 3 and 4.
    EXPECT_FLOAT_EQ(a.SqrDistance(Vector3{4.0f, 5.0f, 0.0f}), 9.0f + 16.0f);
    EXPECT_EQ(a.SqrDistance(Vector3{0.5f, 0.5f, 0.5f}), 0.0f);
}

TEST(MathBounds, IntersectRay) {
    const Bounds box(Vector3{0.0f, 0.0f, 10.0f}, Vector3{2.0f, 2.0f, 2.0f});  // z from 9 to 11
    struct Case {
        const char* name;
        Vector3 origin;
        Vector3 direction;
        bool hit;
        float distance;
    };
    // Distances are lengths in space, not multiples of the direction, so a direction of length 5
    // still gives 9. The diagonal ray reaches z = 9 at x = -1, just on the box's edge. The
    // diagonal miss is already at x = 8 when z reaches 9. A start inside gives 0, even with no
    // direction.
    const Case cases[] = {
        {"straight ahead", {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, true, 9.0f},
        {"direction need not be unit", {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 5.0f}, true, 9.0f},
        {"pointing away", {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, -1.0f}, false, 0.0f},
        {"parallel outside the slab", {2.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, false, 0.0f},
        {"parallel along a face", {1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, true, 9.0f},
        {"from inside", {0.0f, 0.5f, 10.0f}, {1.0f, 0.0f, 0.0f}, true, 0.0f},
        {"diagonal", {-10.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 1.0f}, true, 9.0f * 1.41421356f},
        {"diagonal miss", {-10.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.5f}, false, 0.0f},
        {"zero direction outside", {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, false, 0.0f},
        {"zero direction inside", {0.0f, 0.0f, 10.0f}, {0.0f, 0.0f, 0.0f}, true, 0.0f},
    };
    for (const Case& c : cases) {
        // The start value of -1 matches no row, so a miss must also write its 0.
        float distance = -1.0f;
        EXPECT_EQ(box.IntersectRay(c.origin, c.direction, distance), c.hit) << c.name;
        EXPECT_NEAR(distance, c.distance, 1e-4f) << c.name;
    }
}

}  // namespace
