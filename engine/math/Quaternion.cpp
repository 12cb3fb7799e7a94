/*
 * Creates, converts and interpolates rotations held as quaternions. Angles enter and leave in
 * degrees and are halved on the way in, because a quaternion stores the sine and cosine of half
 * the angle. Normalize is the common end point: FromBasis, FromToRotation and the interpolators
 * pass their results through it, and it turns degenerate input into identity. q and -q are the
 * same rotation, which is why several methods flip a sign or drop one.
 */
#include "engine/math/Quaternion.h"

#include <cmath>

namespace engine {

namespace {

Quaternion Negated(Quaternion q) { return {-q.x, -q.y, -q.z, -q.w}; }

float WrapDegrees(double radians) {
    // fmod keeps the sign of its input, so -90 stays -90 here and becomes 270 on the next line.
    double degrees = std::fmod(radians * (180.0 / 3.14159265358979323846), 360.0);
    if (degrees < 0.0) degrees += 360.0;
    float result = static_cast<float>(degrees);
    // A tiny negative angle wraps to just under 360, which rounds to 360 in float.
    if (result >= 360.0f) result = 0.0f;
    return result;
}

}  // namespace

Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees) {
    // The right-hand factor acts first, so this order of the product is the rotation order;
    // eulerAngles depends on it.
    return AngleAxis(yDegrees, Vector3::up()) * AngleAxis(xDegrees, Vector3::right()) *
        AngleAxis(zDegrees, Vector3::forward());
}

Vector3 Quaternion::eulerAngles() const {
    const Quaternion q = normalized();
    // Rotation matrix entries of Ry * Rx * Rz, worked in double so that the gimbal
    // test below is not dominated by rounding.
    const double qx = q.x, qy = q.y, qz = q.z, qw = q.w;
    const double m02 = 2.0 * (qx * qz + qw * qy);
    const double m12 = 2.0 * (qy * qz - qw * qx);
    const double m22 = 1.0 - 2.0 * (qx * qx + qy * qy);
    const double m10 = 2.0 * (qx * qy + qw * qz);
    const double m11 = 1.0 - 2.0 * (qx * qx + qz * qz);
    const double m00 = 1.0 - 2.0 * (qy * qy + qz * qz);
    const double m20 = 2.0 * (qx * qz - qw * qy);

    // m10 and m11 are cos(x) times the sine and cosine of z, so their hypotenuse is |cos(x)|.
    // Being non-negative, it keeps angleX within -90 to 90; WrapDegrees then reports -30 as 330.
    const double cosX = std::hypot(m10, m11);
    const double angleX = std::atan2(-m12, cosX);
    double angleY;
    double angleZ;
    // Near +-90 degrees of pitch, y and z turn about the same axis; keep it all in y.
    if (cosX < 2.5e-4) {
        angleZ = 0.0;
        // With z taken as 0, m00 and -m20 are the cosine and sine of y. The entries used in the
        // other branch are all close to zero here.
        angleY = std::atan2(-m20, m00);
    } else {
        angleY = std::atan2(m02, m22);
        angleZ = std::atan2(m10, m11);
    }
    return {WrapDegrees(angleX), WrapDegrees(angleY), WrapDegrees(angleZ)};
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    const Vector3 unit = axis.normalized();
    if (unit.sqrMagnitude() == 0.0f) return identity();
    const float half = degrees * Maths::Deg2Rad * 0.5f;
    const float s = std::sin(half);
    // A half turn about up gives (0, 1, 0, 0). The length of axis does not matter, as only its
    // direction is used.
    return {unit.x * s, unit.y * s, unit.z * s, std::cos(half)};
}

void Quaternion::ToAngleAxis(float& degrees, Vector3& axis) const {
    const Quaternion q = normalized();
    const float sinHalf = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z);
    // Near identity the axis is undefined, and dividing by sinHalf would blow up.
    if (sinHalf < 1e-7f) {
        degrees = 0.0f;
        axis = Vector3::right();
        return;
    }
    // A negative w yields more than 180 degrees: sinHalf 0.7071 with w -0.7071 gives 270.
    degrees = 2.0f * std::atan2(sinHalf, q.w) * Maths::Rad2Deg;
    axis = Vector3{q.x, q.y, q.z} / sinHalf;
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    // Angle of the relative rotation from its vector part: far better conditioned
    // than acos(dot) for nearly equal rotations.
    const Quaternion r = Inverse(a) * b;
    const float sinHalf = std::sqrt(r.x * r.x + r.y * r.y + r.z * r.z);
    // Dropping the sign of w picks the shorter way, so the case that gives 270 in ToAngleAxis
    // gives 90 here.
    return 2.0f * std::atan2(sinHalf, std::fabs(r.w)) * Maths::Rad2Deg;
}

Quaternion Quaternion::Inverse(Quaternion q) {
    const float sqrLength = Dot(q, q);
    // Written as a negated test so that NaN also lands here.
    if (!(sqrLength > 0.0f)) return identity();
    // Dividing by the squared length makes this a true inverse for non-unit input too: (0, 0, 0,
    // 2) becomes (0, 0, 0, 0.5).
    return {-q.x / sqrLength, -q.y / sqrLength, -q.z / sqrLength, q.w / sqrLength};
}

Quaternion Quaternion::Normalize(Quaternion q) {
    const float length = std::sqrt(Dot(q, q));
    if (!(length > 1e-12f) || !std::isfinite(length)) return identity();
    return {q.x / length, q.y / length, q.z / length, q.w / length};
}

Quaternion Quaternion::FromBasis(Vector3 r, Vector3 u, Vector3 f) {
    // Columns of the rotation matrix are r, u, f (m[row][col]).
    const float m00 = r.x, m10 = r.y, m20 = r.z;
    const float m01 = u.x, m11 = u.y, m21 = u.z;
    const float m02 = f.x, m12 = f.y, m22 = f.z;
    const float trace = m00 + m11 + m22;
    Quaternion q;
    // Divide by the largest component to stay accurate for every orientation.
    if (trace > 0.0f) {
        // Here s is 1 / (4w). For the identity basis the trace is 3, s is 0.25 and w comes out as
        // 1.
        const float s = 0.5f / std::sqrt(trace + 1.0f);
        q = {(m21 - m12) * s, (m02 - m20) * s, (m10 - m01) * s, 0.25f / s};
    } else if (m00 > m11 && m00 > m22) {
        // In this and the next two branches s is four times the largest component. A half turn
        // about x has m00 = 1 and the other diagonal entries -1, giving s = 4 and x = 1.
        const float s = 2.0f * std::sqrt(1.0f + m00 - m11 - m22);
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = 2.0f * std::sqrt(1.0f + m11 - m00 - m22);
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = 2.0f * std::sqrt(1.0f + m22 - m00 - m11);
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return Normalize(q);
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 f = forward.normalized();
    if (f.sqrMagnitude() == 0.0f) return identity();
    const Vector3 r = Vector3::Cross(up, f);
    // Also taken when up is zero.
    if (r.sqrMagnitude() < 1e-12f) return FromToRotation(Vector3::forward(), f);
    const Vector3 right = r.normalized();
    // The order of both cross products matters: up x forward gives +x, and forward x right gives
    // +y. Swapping either would mirror the basis.
    return FromBasis(right, Vector3::Cross(f, right), f);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    const Vector3 a = from.normalized();
    const Vector3 b = to.normalized();
    if (a.sqrMagnitude() == 0.0f || b.sqrMagnitude() == 0.0f) return identity();
    const float d = Vector3::Dot(a, b);
    if (d >= 1.0f - 1e-7f) return identity();
    // Here both the cross product and 1 + d approach zero, so the general formula below would lose
    // the axis.
    if (d <= -1.0f + 1e-6f) {
        // Opposite directions: any axis at right angles will do.
        Vector3 axis = Vector3::Cross(Vector3::right(), a);
        if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up(), a);
        return AngleAxis(180.0f, axis);
    }
    const Vector3 c = Vector3::Cross(a, b);
    // (a x b, 1 + a.b) points the same way as the half-angle quaternion, so normalizing replaces
    // any trigonometry. At 90 degrees both parts have length 1 and become 0.7071.
    return Normalize({c.x, c.y, c.z, 1.0f + d});
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    // Also avoids dividing by zero below.
    if (angle == 0.0f) return to;
    // With 90 degrees to go and a limit of 30, t is 1/3. Only the upper end is capped, so a
    // negative limit turns away from to.
    return SlerpUnclamped(from, to, Maths::Min(1.0f, maxDegreesDelta / angle));
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, Maths::Clamp01(t)); }

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    a = Normalize(a);
    b = Normalize(b);
    float cosine = Dot(a, b);
    if (cosine < 0.0f) {
        b = Negated(b);
        cosine = -cosine;
    }
    // sinTheta nears zero for close rotations, so the division below would be inaccurate; a
    // straight blend is nearly identical there.
    if (cosine > 0.9995f) return LerpUnclamped(a, b, t);
    const float theta = std::acos(Maths::Min(cosine, 1.0f));
    const float sinTheta = std::sin(theta);
    // theta is half the angle between the rotations. For 90 degrees apart and t = 0.5, both
    // weights are 0.3827 / 0.7071 = 0.541.
    const float wa = std::sin((1.0f - t) * theta) / sinTheta;
    const float wb = std::sin(t * theta) / sinTheta;
    return Normalize({wa * a.x + wb * b.x, wa * a.y + wb * b.y, wa * a.z + wb * b.z, wa * a.w + wb * b.w});
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) { return LerpUnclamped(a, b, Maths::Clamp01(t)); }

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
    if (Dot(a, b) < 0.0f) b = Negated(b);
    const float s = 1.0f - t;
    // The blend cuts across the arc, so Normalize restores unit length; the turning speed is not
    // quite constant, unlike in SlerpUnclamped.
    return Normalize({s * a.x + t * b.x, s * a.y + t * b.y, s * a.z + t * b.z, s * a.w + t * b.w});
}

}  // namespace engine
