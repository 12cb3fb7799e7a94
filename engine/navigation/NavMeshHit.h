#pragma once

#include "engine/math/Maths.h"
#include "engine/math/Vector3.h"

namespace engine {

// The answer of a point sample: where on the mesh, how far, and on which
// area (`mask` is that area's bit, as area masks are written).
struct NavMeshHit {
    Vector3 position = Vector3::positiveInfinity();
    float distance = Maths::Infinity;
    int area = -1;
    int mask = 0;
    bool hit = false;
};

}  // namespace engine
