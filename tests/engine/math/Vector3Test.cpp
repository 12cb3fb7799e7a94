/*
 * Covers Vector3 and Vector3Int together with their links to Quaternion, Vector2 and Vector4. The
 * handedness test ties the cross product, the signed angle and AngleAxis to one convention, so
 * changing the sign in any one of them shows up there. Movement helpers are checked both for a
 * partial step and for stopping at the target. Zero-length and opposite vectors appear throughout,
 * because that is where dividing by a length or choosing an axis breaks down.
 */
#include "engine/math/Vector3.h"

#include <gtest/gtest.h>

#include <unordered_set>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3Int.h"
#include "engine/math/Vector4.h"

using engine::Quaternion;
using engine::Vector3;
using engine::Vector3Int;

namespace {

::testing::AssertionResult Near(Vector3 actual, Vector3 expected, float tolerance = 1e-5f) {
    if (Vector3::Distance(actual, expected) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") vs ("
                                         << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

TEST(MathVector3, NormalizeGivesZeroAtOrBelowTheThreshold) {
    struct Case {
        float length;
        bool unit;
    };
    const Case cases[] = {{0.0f, false}, {1e-6f, false}, {9e-6f, false}, {2e-5f, true}, {1.0f, true}, {1e6f, true}};
    // (1, -2, 2) has length 3, so dividing by 3 gives a unit vector and each case's length is then
    // the true length of v.
    const Vector3 direction = Vector3{1.0f, -2.0f, 2.0f} / 3.0f;
    for (const Case& c : cases) {
        const Vector3 v = direction * c.length;
        const Vector3 expected = c.unit ? direction : Vector3::zero();
        EXPECT_TRUE(Near(v.normalized(), expected)) << "length " << c.length;
        Vector3 w = v;
        // The in-place version must follow the same cut-off as the one that returns a copy.
        w.Normalize();
        EXPECT_TRUE(Near(w, expected)) << "length " << c.length;
    }
}

TEST(MathVector3, EqualityToleratesOnlyTinyDifferences) {
    const Vector3 a{1.0f, 2.0f, 3.0f};
    // The difference here is 5e-6 and in the next check 2e-5, so the equality tolerance lies
    // between the two.
    EXPECT_TRUE(a == (Vector3{1.000005f, 2.0f, 3.0f}));
    EXPECT_FALSE(a == (Vector3{1.00002f, 2.0f, 3.0f}));
    EXPECT_TRUE(a != (Vector3{1.0f, 2.0f, 3.001f}));
}

TEST(MathVector3, AxesAreLeftHanded) {
    // Exchanging the operands flips the sign of a cross product, so the order used in these two
    // checks is part of the convention.
    EXPECT_EQ(Vector3::Cross(Vector3::right(), Vector3::up()), Vector3::forward());
    EXPECT_EQ(Vector3::Cross(Vector3::up(), Vector3::forward()), Vector3::right());
    // A positive angle about up turns forward toward right; SignedAngle agrees with AngleAxis.
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::forward(), Vector3::right(), Vector3::up()), 90.0f);
    // The axis argument decides the sign: seen about up, left is a quarter turn the other way from
    // right.
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::forward(), Vector3::left(), Vector3::up()), -90.0f);
    EXPECT_TRUE(Near(Quaternion::AngleAxis(90.0f, Vector3::up()) * Vector3::forward(), Vector3::right()));
}

TEST(MathVector3, AngleIsUnsignedAndSafeForZero) {
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::right(), Vector3{1.0f, 1.0f, 0.0f}), 45.0f);
    // The length of 5 must cancel out. For opposite vectors rounding can push the cosine just past
    // -1, where an arc cosine would give NaN.
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::right(), Vector3::left() * 5.0f), 180.0f);
    EXPECT_EQ(Vector3::Angle(Vector3::zero(), Vector3::up()), 0.0f);
}

TEST(MathVector3, ProjectionAndReflection) {
    const Vector3 v{3.0f, 4.0f, 5.0f};
    // The axis has length 10, and the result must not grow with it.
    EXPECT_TRUE(Near(Vector3::Project(v, Vector3::up() * 10.0f), Vector3{0.0f, 4.0f, 0.0f}));
    // What remains after taking away the part along the normal: (3, 4, 5) less (0, 4, 0).
    EXPECT_TRUE(Near(Vector3::ProjectOnPlane(v, Vector3::up()), Vector3{3.0f, 0.0f, 5.0f}));
    // Projecting on a zero vector would divide by its squared length, so zero is returned instead.
    EXPECT_TRUE(Near(Vector3::Project(v, Vector3::zero()), Vector3::zero()));
    EXPECT_TRUE(Near(Vector3::Reflect(Vector3{1.0f, -1.0f, 0.0f}, Vector3::up()), Vector3{1.0f, 1.0f, 0.0f}));
}

TEST(MathVector3, SlerpFollowsTheArcAndInterpolatesLength) {
    const Vector3 mid = Vector3::Slerp(Vector3::right() * 2.0f, Vector3::forward() * 4.0f, 0.5f);
    // Direction and length are blended separately: the length goes from 2 to 4 and is 3 halfway,
    // while the direction turns 45 degrees. A straight line between the ends would give only about
    // 2.24.
    EXPECT_NEAR(mid.magnitude(), 3.0f, 1e-5f);
    EXPECT_TRUE(Near(mid.normalized(), Vector3{1.0f, 0.0f, 1.0f}.normalized()));
    // Clamped t.
    EXPECT_TRUE(Near(Vector3::Slerp(Vector3::right(), Vector3::up(), 2.0f), Vector3::up()));
    // Opposite directions still produce a unit vector half-way round.
    const Vector3 opposite = Vector3::Slerp(Vector3::right(), Vector3::left(), 0.5f);
    // Many arcs join opposite vectors, so the test asks only for unit length and a right angle to
    // the start, not for one particular direction.
    EXPECT_NEAR(opposite.magnitude(), 1.0f, 1e-5f);
    EXPECT_NEAR(Vector3::Dot(opposite, Vector3::right()), 0.0f, 1e-5f);
}

TEST(MathVector3, StepFunctionsStopAtTheTarget) {
    EXPECT_TRUE(
        Near(Vector3::MoveTowards(Vector3::zero(), Vector3{10.0f, 0.0f, 0.0f}, 3.0f), Vector3{3.0f, 0.0f, 0.0f}));
    // The step of 3 is longer than the distance of 1, so the result is the target itself.
    EXPECT_TRUE(
        Near(Vector3::MoveTowards(Vector3::zero(), Vector3{1.0f, 0.0f, 0.0f}, 3.0f), Vector3{1.0f, 0.0f, 0.0f}));

    // The two limits work independently: the direction turns 30 of the 90 degrees, and the length
    // grows from 1 toward 3 by no more than 0.5, giving 1.5.
    const Vector3 turned = Vector3::RotateTowards(Vector3::forward(), Vector3::right() * 3.0f, 30.0f, 0.5f);
    EXPECT_NEAR(Vector3::Angle(turned, Vector3::forward()), 30.0f, 1e-3f);
    EXPECT_NEAR(turned.magnitude(), 1.5f, 1e-5f);
    EXPECT_TRUE(Near(Vector3::RotateTowards(Vector3::forward(), Vector3::right(), 120.0f, 1.0f), Vector3::right()));

    EXPECT_TRUE(Near(Vector3::ClampMagnitude(Vector3{0.0f, 6.0f, 8.0f}, 5.0f), Vector3{0.0f, 3.0f, 4.0f}));
    // A vector already within the limit must come back unchanged, not stretched to length 5.
    EXPECT_TRUE(Near(Vector3::ClampMagnitude(Vector3{0.0f, 0.6f, 0.8f}, 5.0f), Vector3{0.0f, 0.6f, 0.8f}));
}

TEST(MathVector3, SmoothDampConvergesWithoutOvershoot) {
    const Vector3 start{0.0f, 0.0f, 0.0f};
    const Vector3 target{4.0f, -2.0f, 8.0f};
    Vector3 position = start;
    Vector3 velocity;
    float previousDistance = Vector3::Distance(start, target);
    for (int i = 0; i < 300; ++i) {
        position = Vector3::SmoothDamp(position, target, velocity, 0.25f, engine::Maths::Infinity, 1.0f / 60.0f);
        // Never past the target along the approach direction, and always getting closer.
        EXPECT_GE(Vector3::Dot(target - position, target - start), 0.0f) << "step " << i;
        const float distance = Vector3::Distance(position, target);
        // The small slack absorbs float rounding once the position has practically arrived and the
        // distance barely changes.
        EXPECT_LE(distance, previousDistance + 1e-6f) << "step " << i;
        previousDistance = distance;
    }
    EXPECT_TRUE(Near(position, target, 1e-3f));
}

TEST(MathVector3, ConversionsAreExplicitAndLossless) {
    const Vector3 v{1.0f, 2.0f, 3.0f};
    // The cast drops z; it has to be written out because the conversion is explicit.
    const engine::Vector2 flat = static_cast<engine::Vector2>(v);
    EXPECT_EQ(flat, (engine::Vector2{1.0f, 2.0f}));
    EXPECT_EQ(Vector3(flat, 7.0f), (Vector3{1.0f, 2.0f, 7.0f}));
    const engine::Vector4 point(v, 1.0f);
    EXPECT_EQ(point.w, 1.0f);
    EXPECT_EQ(static_cast<Vector3>(point), v);
}

TEST(MathVector3Int, ArithmeticConversionAndHashing) {
    const Vector3Int a{1, 2, 3}, b{-4, 5, 6};
    EXPECT_EQ(a + b, (Vector3Int{-3, 7, 9}));
    EXPECT_EQ(a - b, (Vector3Int{5, -3, -3}));
    EXPECT_EQ(a * 2, (Vector3Int{2, 4, 6}));
    // Integer division cuts toward zero on each axis, so 5 / 4 and 6 / 4 both give 1.
    EXPECT_EQ(b / 4, (Vector3Int{-1, 1, 1}));
    const Vector3 widened = a;
    EXPECT_EQ(widened, (Vector3{1.0f, 2.0f, 3.0f}));
    EXPECT_EQ(Vector3Int::FloorToInt(Vector3{-0.5f, 1.5f, 2.9f}), (Vector3Int{-1, 1, 2}));
    // Ties go to the even neighbour, so 1.5 and 2.5 both become 2 and -0.5 becomes 0, whereas the
    // floor above sends -0.5 to -1.
    EXPECT_EQ(Vector3Int::RoundToInt(Vector3{-0.5f, 1.5f, 2.5f}), (Vector3Int{0, 2, 2}));
    // The second a has to be recognised as a duplicate, leaving two cells.
    std::unordered_set<Vector3Int> cells{a, b, a};
    EXPECT_EQ(cells.size(), 2u);
}

}  // namespace
