/*
 * Evaluates curves by repeated linear interpolation: a cubic blends two quadratics, and a
 * quadratic blends two lines. Lengths are estimated from the distances between control points,
 * without sampling the curve.
 */
#include "game/core/utils/Bezier.h"

#include "engine/math/Maths.h"
#include "engine/platform/Log.h"

namespace Veltrane {

using engine::Vector3;

Vector3 Bezier::EvaluateQuadratic(Vector3 a, Vector3 b, Vector3 c, float t) {
    t = engine::Maths::Clamp01(t);
    const Vector3 p = Vector3::LerpUnclamped(a, b, t);
    const Vector3 q = Vector3::LerpUnclamped(b, c, t);
    // For x values 0, 4 and 4 at t = 0.5, p is 2 and q is 4, so the result is 3.
    return Vector3::LerpUnclamped(p, q, t);
}

Vector3 Bezier::EvaluateCubic(Vector3 a, Vector3 b, Vector3 c, Vector3 d, float t) {
    t = engine::Maths::Clamp01(t);
    const Vector3 q0 = EvaluateQuadratic(a, b, c, t);
    const Vector3 q1 = EvaluateQuadratic(b, c, d, t);
    return Vector3::LerpUnclamped(q0, q1, t);
}

float Bezier::AproximateLength(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3) {
    // Three sides of a unit square have a chord of 1 and a polygon of 3, which gives 2.
    return ((p3 - p0).magnitude() + (p1 - p0).magnitude() + (p2 - p1).magnitude() + (p3 - p2).magnitude()) * 0.5f;
}

float Bezier::AproximateLength(std::span<const Vector3> points) {
    if (points.size() < 4) {
        engine::Log::Error("[Bezier]: AproximateLength needs at least four points.");
        return 0.0f;
    }
    return AproximateLength(points[0], points[1], points[2], points[3]);
}

}  // namespace Veltrane
