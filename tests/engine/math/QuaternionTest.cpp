/*
 * Fixes the conventions of Quaternion: which way angles turn, the order in which Euler axes apply,
 * and how interpolation chooses its path. Most checks rotate a vector and compare where it lands,
 * or compare two rotations by the angle between them, because q and -q describe the same rotation
 * and a component-wise test would tell them apart. Round trips through Euler angles and through
 * angle and axis check the conversions in both directions. Degenerate inputs such as a zero axis
 * or opposite directions have their agreed results fixed here too.
 */
#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

#include <cmath>

using engine::Maths;
using engine::Quaternion;
using engine::Vector3;

namespace {

::testing::AssertionResult Near(Vector3 actual, Vector3 expected, float tolerance = 1e-5f) {
    if (Vector3::Distance(actual, expected) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") vs ("
                                         << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

// Same rotation, whatever the sign of the quaternion.
::testing::AssertionResult SameRotation(Quaternion a, Quaternion b, float toleranceDegrees = 1e-3f) {
    // The message gives the difference in degrees, which says more about a failure than eight raw
    // components would.
    const float angle = Quaternion::Angle(a, b);
    if (angle <= toleranceDegrees) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "rotations differ by " << angle << " degrees";
}

// Flips all four components. Each term of a rotated vector multiplies two of them, so the signs
// cancel and the rotation is unchanged.
Quaternion Negated(Quaternion q) { return {-q.x, -q.y, -q.z, -q.w}; }

TEST(MathQuaternion, DefaultIsIdentity) {
    const Quaternion q;
    // A default-constructed value must be usable at once as no rotation, hence w is 1.
    EXPECT_EQ(q.w, 1.0f);
    EXPECT_TRUE(Near(q * Vector3{1.0f, 2.0f, 3.0f}, Vector3{1.0f, 2.0f, 3.0f}));
}

TEST(MathQuaternion, EulerAppliesZThenXThenY) {
    struct Case {
        Vector3 euler;
        Vector3 input;
        Vector3 expected;
    };
    // Quarter turns carry one axis onto another, so each expected vector can be followed by hand.
    // Rows with a single angle fix the turning direction; those with two or three also depend on
    // the order.
    const Case cases[] = {
        {{90.0f, 0.0f, 0.0f}, Vector3::forward(), Vector3::down()},  // pitch down
        {{0.0f, 90.0f, 0.0f}, Vector3::forward(), Vector3::right()},
        {{0.0f, 90.0f, 0.0f}, Vector3::right(), Vector3::back()},
        {{0.0f, 0.0f, 90.0f}, Vector3::right(), Vector3::up()},
        // Orders differ from here: z first turns right to up, then x turns up to forward.
        {{90.0f, 0.0f, 90.0f}, Vector3::right(), Vector3::forward()},
        // z turns right to up, y leaves up alone.
        {{0.0f, 90.0f, 90.0f}, Vector3::right(), Vector3::up()},
        // x turns forward to down, y leaves down alone.
        {{90.0f, 90.0f, 0.0f}, Vector3::forward(), Vector3::down()},
        // z: forward stays; x: forward to down; y: down stays.
        {{90.0f, 90.0f, 90.0f}, Vector3::forward(), Vector3::down()},
        // z: up to left; x: left stays; y: left to forward.
        {{90.0f, 90.0f, 90.0f}, Vector3::up(), Vector3::forward()},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(Near(Quaternion::Euler(c.euler) * c.input, c.expected))
            << "Euler(" << c.euler.x << ", " << c.euler.y << ", " << c.euler.z << ")";

    for (const Vector3 e : {Vector3{30.0f, 45.0f, 60.0f}, Vector3{-70.0f, 200.0f, 15.0f}}) {
        // Builds the same rotation from three single-axis turns. The rightmost factor acts first,
        // so qy * qx * qz applies z, then x, then y.
        const Quaternion qx = Quaternion::AngleAxis(e.x, Vector3::right());
        const Quaternion qy = Quaternion::AngleAxis(e.y, Vector3::up());
        const Quaternion qz = Quaternion::AngleAxis(e.z, Vector3::forward());
        EXPECT_TRUE(SameRotation(Quaternion::Euler(e), qy * qx * qz));
        // The reversed product must differ, which shows that the chosen angles can really tell the
        // two orders apart.
        EXPECT_FALSE(SameRotation(Quaternion::Euler(e), qz * qx * qy));
    }
}

TEST(MathQuaternion, CompositionAppliesTheRightOperandFirst) {
    const Quaternion a = Quaternion::Euler(10.0f, 70.0f, -30.0f);
    const Quaternion b = Quaternion::Euler(-45.0f, 5.0f, 100.0f);
    const Vector3 v{0.3f, -1.2f, 2.0f};
    // Rotating by the product must equal rotating by b and then by a.
    EXPECT_TRUE(Near((a * b) * v, a * (b * v)));
    EXPECT_TRUE(SameRotation(a * Quaternion::Inverse(a), Quaternion::identity()));
    EXPECT_TRUE(Near(Quaternion::Inverse(a) * (a * v), v));
}

TEST(MathQuaternion, EulerAnglesRoundTripInCanonicalRange) {
    // Each x is within 90 degrees of zero, counting 271 as -89 and 330 as -30. Outside that span
    // the same rotation is reported with a different triple, so comparing axis by axis would not
    // work.
    const Vector3 cases[] = {
        {0.0f, 0.0f, 0.0f},     {30.0f, 45.0f, 60.0f},  {330.0f, 315.0f, 300.0f}, {89.0f, 10.0f, 20.0f},
        {271.0f, 359.0f, 1.0f}, {10.0f, 180.0f, 90.0f}, {0.0f, 270.0f, 0.0f},
    };
    for (const Vector3& e : cases) {
        const Vector3 back = Quaternion::Euler(e).eulerAngles();
        for (int axis = 0; axis < 3; ++axis) {
            // The difference is taken around the circle: 359.999 against 0 counts as 0.001 and not
            // as nearly a full turn.
            EXPECT_NEAR(Maths::DeltaAngle(back[axis], e[axis]), 0.0f, 2e-3f)
                << "Euler(" << e.x << ", " << e.y << ", " << e.z << ") axis " << axis;
            EXPECT_GE(back[axis], 0.0f);
            // The range is half open, so a full turn has to be reported as 0.
            EXPECT_LT(back[axis], 360.0f);
        }
    }
    // Negative angles come back wrapped.
    EXPECT_TRUE(Near(Quaternion::Euler(-30.0f, -45.0f, -60.0f).eulerAngles(), Vector3{330.0f, 315.0f, 300.0f}, 2e-3f));
}

TEST(MathQuaternion, EulerAnglesAlwaysRebuildTheSameRotation) {
    // Includes gimbal lock (x = +-90) and x outside +-90, where another triple is returned.
    for (float x = -180.0f; x <= 180.0f; x += 22.5f)
        for (float y = -90.0f; y <= 360.0f; y += 50.0f)
            for (float z = -170.0f; z <= 180.0f; z += 65.0f) {
                // 22.5 is exact in binary, so x lands on -90 and 90 without drift (-180 + 4 * 22.5
                // = -90) and gimbal lock is really reached. The three loops give 17 * 10 * 6 =
                // 1020 combinations.
                const Quaternion q = Quaternion::Euler(x, y, z);
                const Vector3 e = q.eulerAngles();
                // Compares rotations and not triples, since at gimbal lock y and z turn about the
                // same line and many pairs give the same result.
                EXPECT_TRUE(SameRotation(Quaternion::Euler(e), q, 0.02f)) << x << ", " << y << ", " << z;
                for (int axis = 0; axis < 3; ++axis) {
                    EXPECT_GE(e[axis], 0.0f);
                    EXPECT_LT(e[axis], 360.0f);
                }
            }
}

TEST(MathQuaternion, AngleAxisRoundTrip) {
    const Vector3 axis = Vector3{1.0f, 2.0f, -2.0f}.normalized();
    float angle = 0.0f;
    Vector3 outAxis;
    // The axis is passed at four times unit length to show that its length has no effect on the
    // angle; the axis read back must be a unit vector.
    Quaternion::AngleAxis(75.0f, axis * 4.0f).ToAngleAxis(angle, outAxis);
    EXPECT_NEAR(angle, 75.0f, 1e-3f);
    EXPECT_TRUE(Near(outAxis, axis));
    // A zero axis names no direction to turn about, so the result is no rotation even though the
    // angle is 90.
    EXPECT_TRUE(SameRotation(Quaternion::AngleAxis(90.0f, Vector3::zero()), Quaternion::identity()));
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), Quaternion::AngleAxis(90.0f, Vector3::up())), 90.0f, 1e-4f);
    const Quaternion q = Quaternion::Euler(12.0f, 34.0f, 56.0f);
    EXPECT_LT(Quaternion::Angle(q, q), 1e-3f);
    // Without allowing for the sign, the dot product of q and -q is -1 and would read as a full
    // turn apart.
    EXPECT_LT(Quaternion::Angle(q, Negated(q)), 1e-3f);
}

TEST(MathQuaternion, LookRotationPointsForwardAlongTheDirection) {
    // None of these is parallel to up, so the checks on up and right below have one definite
    // answer.
    const Vector3 directions[] = {Vector3::forward(), Vector3::right(), Vector3::back(), Vector3{1.0f, 2.0f, 3.0f},
                                  Vector3{-4.0f, -1.0f, 0.5f}};
    for (const Vector3& d : directions) {
        const Quaternion q = Quaternion::LookRotation(d);
        EXPECT_TRUE(Near(q * Vector3::forward(), d.normalized())) << d.x << ", " << d.y << ", " << d.z;
        const Vector3 up = q * Vector3::up();
        EXPECT_NEAR(Vector3::Dot(up, d.normalized()), 0.0f, 1e-5f);
        // An upside-down view would also keep up at right angles to the direction; the sign of y
        // rules it out.
        EXPECT_GT(up.y, 0.0f);
        EXPECT_NEAR((q * Vector3::right()).y, 0.0f, 1e-5f);  // no roll
    }
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::forward()), Quaternion::identity()));
    // A zero vector gives nothing to look at, and the agreed result is the identity.
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity()));
    // Forward parallel to up has no unique roll but must still look the right way.
    EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::up()) * Vector3::forward(), Vector3::up()));
    // The factor of 3 also checks that the length of the direction does not matter when it is
    // parallel to up.
    EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::down() * 3.0f) * Vector3::forward(), Vector3::down()));
    // A custom up vector rolls the result.
    EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::forward(), Vector3::right()) * Vector3::up(), Vector3::right()));
}

TEST(MathQuaternion, FromToRotationIncludingOppositeDirections) {
    // Includes parallel vectors of different length and exactly opposite ones. For the latter the
    // cross product is zero and gives no axis, so some perpendicular one has to be picked. Any
    // such axis is acceptable, as only the final direction is compared.
    const std::pair<Vector3, Vector3> pairs[] = {
        {Vector3::forward(), Vector3::right()}, {Vector3{1.0f, 2.0f, 3.0f}, Vector3{-3.0f, 0.5f, 2.0f}},
        {Vector3::up(), Vector3::up() * 5.0f},  {Vector3::right(), Vector3::left()},
        {Vector3::up(), Vector3::down()},       {Vector3{1.0f, 1.0f, 0.0f}, Vector3{-1.0f, -1.0f, 0.0f}},
    };
    for (const auto& [from, to] : pairs)
        EXPECT_TRUE(Near(Quaternion::FromToRotation(from, to) * from.normalized(), to.normalized()))
            << from.x << ", " << from.y << ", " << from.z;
}

TEST(MathQuaternion, SlerpAndLerpMidpoints) {
    const Quaternion start = Quaternion::identity();
    const Quaternion end = Quaternion::AngleAxis(90.0f, Vector3::up());
    const Quaternion half = Quaternion::AngleAxis(45.0f, Vector3::up());
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(start, end, 0.5f), half));
    // By symmetry the normalised straight-line blend meets the arc exactly at the midpoint, so
    // Lerp can be held to the same answer as Slerp here.
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(start, end, 0.5f), half));
    // Slerp turns at constant speed, so a quarter of the way through 90 degrees is 22.5.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(start, end, 0.25f), Quaternion::AngleAxis(22.5f, Vector3::up())));
    // Clamped versus unclamped.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(start, end, 2.0f), end));
    // Going on past the end at the same rate gives twice 90 degrees.
    EXPECT_TRUE(
        SameRotation(Quaternion::SlerpUnclamped(start, end, 2.0f), Quaternion::AngleAxis(180.0f, Vector3::up())));
    // -end is the same rotation: both must still take the 45 degree path, not the 135 one.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(start, Negated(end), 0.5f), half));
    // The dot product of start and -end is negative, which is the sign that one side has to be
    // flipped before blending.
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(start, Negated(end), 0.5f), half));
    // Lerp output is always normalised.
    const Quaternion l = Quaternion::Lerp(start, end, 0.3f);
    // The raw blend 0.7 * start + 0.3 * end has a squared length of about 0.88, so this fails if
    // normalising is dropped.
    EXPECT_NEAR(Quaternion::Dot(l, l), 1.0f, 1e-5f);
}

TEST(MathQuaternion, RotateTowardsLimitsTheStep) {
    const Quaternion from = Quaternion::identity();
    const Quaternion to = Quaternion::AngleAxis(100.0f, Vector3::right());
    // The limit is in degrees: 30 of the 100 are covered. A limit larger than the whole angle must
    // stop at the target and not swing past it.
    EXPECT_NEAR(Quaternion::Angle(from, Quaternion::RotateTowards(from, to, 30.0f)), 30.0f, 1e-3f);
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(from, to, 500.0f), to));
}

TEST(MathQuaternion, EqualityUsesTheDotProduct) {
    const Quaternion q = Quaternion::Euler(10.0f, 20.0f, 30.0f);
    EXPECT_TRUE(q == Quaternion::Euler(10.0f, 20.0f, 30.0f));
    // One degree apart gives a dot product of cos(0.5 degrees), about 0.99996, so the equality
    // tolerance has to be tighter than roughly 4e-5.
    EXPECT_TRUE(q != Quaternion::Euler(10.0f, 20.0f, 31.0f));
}

}  // namespace
