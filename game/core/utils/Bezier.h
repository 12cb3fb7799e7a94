#pragma once

#include <span>

#include "engine/math/Vector3.h"

namespace Veltrane {

// Bezier curves through their control points. The parameter is clamped to
// 0..1, so a curve never leaves its ends whatever easing drives it.
class Bezier {
public:
    static engine::Vector3 EvaluateQuadratic(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c, float t);
    static engine::Vector3 EvaluateCubic(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c, engine::Vector3 d,
                                         float t);
    // The mean of the chord and the control polygon's length.
    static float AproximateLength(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2, engine::Vector3 p3);
    // The first four points; fewer than four is logged and gives 0.
    static float AproximateLength(std::span<const engine::Vector3> points);
};

}  // namespace Veltrane
