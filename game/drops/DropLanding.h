#pragma once

#include <functional>

#include "engine/math/Vector3.h"

namespace Veltrane {

// Where a thrown drop comes down: up to kTries candidates near the thrower,
// the first whose ground on the navigation mesh lies about as high as the
// thrower wins; when none does, the last candidate is used as it is.
class DropLanding {
public:
    static constexpr int kTries = 20;
    // How far from a candidate the mesh is looked for.
    static constexpr float kSampleDistance = 0.1f;
    // How far the ground may lie above or below the candidate, and the thrower.
    static constexpr float kHeightTolerance = 0.5f;

    // Draws the next candidate (each call draws from the seeded generator).
    using Candidate = std::function<engine::Vector3()>;

    // Always one of the candidates, never the sampled mesh point.
    static engine::Vector3 Choose(float throwerHeight, const Candidate& nextCandidate);
};

}  // namespace Veltrane
