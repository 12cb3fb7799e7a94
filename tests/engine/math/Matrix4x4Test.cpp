/*
 * Checks Matrix4x4 against results worked out independently with Vector3 and Quaternion, or
 * against known points of a projection volume. A shared table of transforms feeds the composition,
 * inversion and decomposition tests, so a new entry there is exercised by all three. Near and
 * NearMatrix compare with a tolerance and print the differing values. The layout test fixes how
 * flat indices, rows and columns relate.
 */
#include "engine/math/Matrix4x4.h"

#include <gtest/gtest.h>

#include <cmath>

using engine::Maths;
using engine::Matrix4x4;
using engine::Quaternion;
using engine::Vector3;
using engine::Vector4;

namespace {

::testing::AssertionResult Near(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    // The test is written as distance <= tolerance so that a NaN in either vector compares false
    // and is reported as a failure.
    if (Vector3::Distance(actual, expected) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") vs ("
                                         << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

::testing::AssertionResult NearMatrix(const Matrix4x4& a, const Matrix4x4& b, float tolerance = 1e-5f) {
    // Stops at the first element that differs. The index follows storage order, so element 13
    // means row 1, column 3 (13 % 4 and 13 / 4).
    for (int i = 0; i < 16; ++i)
        if (std::fabs(a.m[i] - b.m[i]) > tolerance)
            return ::testing::AssertionFailure() << "element " << i << ": " << a.m[i] << " vs " << b.m[i];
    return ::testing::AssertionSuccess();
}

struct Transform {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
};

// The rows go from the identity to a general case, then to very uneven scales (0.01 beside 40),
// and end with a negative x scale, which flips handedness and makes the determinant negative.
const Transform kTransforms[] = {
    {{0.0f, 0.0f, 0.0f}, Quaternion::identity(), {1.0f, 1.0f, 1.0f}},
    {{1.0f, -2.0f, 3.0f}, Quaternion::Euler(30.0f, 45.0f, 60.0f), {2.0f, 3.0f, 0.5f}},
    {{-100.0f, 5.0f, 0.25f}, Quaternion::Euler(-80.0f, 190.0f, 10.0f), {0.01f, 1.0f, 40.0f}},
    {{3.0f, 3.0f, 3.0f}, Quaternion::Euler(0.0f, 90.0f, 0.0f), {-1.0f, 2.0f, 2.0f}},  // mirrored
};

TEST(MathMatrix4x4, StorageIsColumnMajor) {
    const Matrix4x4 t = Matrix4x4::Translate(Vector3{1.0f, 2.0f, 3.0f});
    // Translation lives in column 3, and columns are stored one after another, so it starts at
    // index 3 * 4 = 12.
    EXPECT_EQ(t.m[12], 1.0f);
    EXPECT_EQ(t.m[13], 2.0f);
    EXPECT_EQ(t.m[14], 3.0f);
    // The call operator takes the row first, then the column; swapping them would read the 0 in
    // the bottom row.
    EXPECT_EQ(t(0, 3), 1.0f);
    EXPECT_EQ(t(3, 0), 0.0f);
    EXPECT_EQ(t.GetColumn(3), (Vector4{1.0f, 2.0f, 3.0f, 1.0f}));
    EXPECT_EQ(t.GetRow(0), (Vector4{1.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_TRUE(Near(t.GetPosition(), Vector3{1.0f, 2.0f, 3.0f}));
    Matrix4x4 s = Matrix4x4::identity();
    s.SetColumn(1, Vector4{5.0f, 6.0f, 7.0f, 8.0f});
    EXPECT_EQ(s(2, 1), 7.0f);
    s.SetRow(3, Vector4{0.0f, 0.0f, 0.0f, 1.0f});
    // SetColumn had put 8 in this cell, so a 0 here proves that SetRow wrote across the columns.
    EXPECT_EQ(s(3, 1), 0.0f);
}

TEST(MathMatrix4x4, TRSTransformsScaleThenRotateThenTranslate) {
    const Vector3 p{0.5f, -1.0f, 2.0f};
    for (const Transform& t : kTransforms) {
        const Matrix4x4 m = Matrix4x4::TRS(t.position, t.rotation, t.scale);
        // The expected point is built without any matrix, so a mistake in the matrix code cannot
        // cancel itself out.
        const Vector3 expected = t.position + t.rotation * Vector3::Scale(t.scale, p);
        EXPECT_TRUE(Near(m.MultiplyPoint(p), expected));
        EXPECT_TRUE(Near(m.MultiplyPoint3x4(p), expected));
        // A vector is a direction, so rotation and scale apply but the translation is left out.
        EXPECT_TRUE(Near(m.MultiplyVector(p), t.rotation * Vector3::Scale(t.scale, p)));
        const Matrix4x4 composed =
            Matrix4x4::Translate(t.position) * Matrix4x4::Rotate(t.rotation) * Matrix4x4::Scale(t.scale);
        EXPECT_TRUE(NearMatrix(m, composed));
        // Rotation and translation contribute a factor of 1, leaving the product of the scales: 2
        // * 3 * 0.5 = 3 for the second row, and -1 * 2 * 2 = -4 for the mirrored one.
        EXPECT_NEAR(m.determinant(), t.scale.x * t.scale.y * t.scale.z, 1e-3f);
    }
}

TEST(MathMatrix4x4, InverseRoundTrips) {
    const Vector3 p{0.5f, -1.0f, 2.0f};
    for (const Transform& t : kTransforms) {
        const Matrix4x4 m = Matrix4x4::TRS(t.position, t.rotation, t.scale);
        const Matrix4x4 inv = m.inverse();
        EXPECT_TRUE(NearMatrix(m * inv, Matrix4x4::identity(), 1e-4f));
        EXPECT_TRUE(NearMatrix(inv * m, Matrix4x4::identity(), 1e-4f));
        EXPECT_TRUE(Near(inv.MultiplyPoint(m.MultiplyPoint(p)), p));
    }
    // A projection inverts too: unprojecting a clip-space point finds the view point.
    const Matrix4x4 proj = Matrix4x4::Perspective(60.0f, 1.5f, 0.1f, 100.0f);
    const Vector3 viewPoint{1.0f, -2.0f, 10.0f};
    // MultiplyPoint divides by w, which makes the trip back possible even though the projected
    // point was already divided once. The wider tolerance allows for precision lost in the depth
    // mapping.
    EXPECT_TRUE(Near(proj.inverse().MultiplyPoint(proj.MultiplyPoint(viewPoint)), viewPoint, 1e-3f));
    // A scale of 0 on one axis flattens space and cannot be undone; the answer is the zero matrix,
    // which callers can test for.
    EXPECT_EQ(Matrix4x4::Scale(Vector3{1.0f, 0.0f, 1.0f}).inverse(), Matrix4x4::zero());
}

TEST(MathMatrix4x4, ProductOrderMatchesApplyingRightFirst) {
    // Rotation, scale and offset are mixed so that order matters. For p = (1, 1, 1), b gives (2,
    // 2, 7) and then a gives (8, 2, -2); the other way round ends at (4, 2, 3).
    const Matrix4x4 a = Matrix4x4::TRS(Vector3{1.0f, 0.0f, 0.0f}, Quaternion::Euler(0.0f, 90.0f, 0.0f), Vector3::one());
    const Matrix4x4 b = Matrix4x4::TRS(Vector3{0.0f, 0.0f, 5.0f}, Quaternion::identity(), Vector3{2.0f, 2.0f, 2.0f});
    const Vector3 p{1.0f, 1.0f, 1.0f};
    EXPECT_TRUE(Near((a * b).MultiplyPoint(p), a.MultiplyPoint(b.MultiplyPoint(p))));
    EXPECT_FALSE(Near((b * a).MultiplyPoint(p), a.MultiplyPoint(b.MultiplyPoint(p))));
    EXPECT_EQ((a * b).transpose(), b.transpose() * a.transpose());
}

TEST(MathMatrix4x4, PerspectiveMapsNearAndFarToTheDepthRange) {
    const float fov = 90.0f, aspect = 2.0f, zNear = 0.5f, zFar = 50.0f;
    const Matrix4x4 p = Matrix4x4::Perspective(fov, aspect, zNear, zFar);
    // The view looks along positive z, and depth runs from -1 at the near plane to 1 at the far
    // plane.
    EXPECT_NEAR(p.MultiplyPoint(Vector3{0.0f, 0.0f, zNear}).z, -1.0f, 1e-5f);
    EXPECT_NEAR(p.MultiplyPoint(Vector3{0.0f, 0.0f, zFar}).z, 1.0f, 1e-5f);
    // With a 90 degree field of view the top edge at depth d sits at y = d.
    const float d = 7.0f;
    // The right edge is aspect times farther out than the top, so at depth 7 the corner is (14,
    // 7). Depth does not depend on x or y, so the expected z is taken from the axis.
    EXPECT_TRUE(
        Near(p.MultiplyPoint(Vector3{d * aspect, d, d}), Vector3{1.0f, 1.0f, p.MultiplyPoint(Vector3{0, 0, d}).z}));
}

TEST(MathMatrix4x4, OrthoMapsTheBoxToTheUnitCube) {
    const Matrix4x4 o = Matrix4x4::Ortho(-4.0f, 4.0f, -2.0f, 6.0f, 1.0f, 11.0f);
    EXPECT_TRUE(Near(o.MultiplyPoint(Vector3{-4.0f, -2.0f, 1.0f}), Vector3{-1.0f, -1.0f, -1.0f}));
    EXPECT_TRUE(Near(o.MultiplyPoint(Vector3{4.0f, 6.0f, 11.0f}), Vector3{1.0f, 1.0f, 1.0f}));
    // The middle of the box is the average of each pair of limits: x 0, y (-2 + 6) / 2 = 2, z (1 +
    // 11) / 2 = 6.
    EXPECT_TRUE(Near(o.MultiplyPoint(Vector3{0.0f, 2.0f, 6.0f}), Vector3::zero()));
}

TEST(MathMatrix4x4, LookAtFacesTheTarget) {
    const Vector3 from{1.0f, 2.0f, 3.0f}, to{4.0f, 2.0f, 7.0f};
    const Matrix4x4 m = Matrix4x4::LookAt(from, to);
    EXPECT_TRUE(Near(m.MultiplyPoint(Vector3::zero()), from));
    EXPECT_TRUE(Near(m.MultiplyVector(Vector3::forward()), (to - from).normalized()));
    // The offset from eye to target is (3, 0, 4), of length 5, so in local space the target sits 5
    // units straight ahead.
    EXPECT_TRUE(Near(m.inverse().MultiplyPoint(to), Vector3{0.0f, 0.0f, 5.0f}));
}

TEST(MathMatrix4x4, DecomposesRotationAndScale) {
    for (const Transform& t : kTransforms) {
        const Matrix4x4 m = Matrix4x4::TRS(t.position, t.rotation, t.scale);
        // A mirrored matrix can be split into rotation and scale in more than one way, so each row
        // must rebuild the same matrix, but the parts themselves are compared only when the x
        // scale is positive.
        const Matrix4x4 rebuilt = Matrix4x4::TRS(m.GetPosition(), m.rotation(), m.lossyScale());
        EXPECT_TRUE(NearMatrix(rebuilt, m, 1e-4f));
        if (t.scale.x > 0.0f) {
            EXPECT_LT(Quaternion::Angle(m.rotation(), t.rotation), 1e-2f);
            EXPECT_TRUE(Near(m.lossyScale(), t.scale));
        }
    }
}

}  // namespace
