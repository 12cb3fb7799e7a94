#include "game/drops/DropLanding.h"

#include <cmath>
#include <optional>

#include "engine/navigation/NavMesh.h"

namespace Veltrane {

engine::Vector3 DropLanding::Choose(float throwerHeight, const Candidate& nextCandidate) {
    // None until a candidate has found ground: a thrower standing at height 0
    // must not count as having found it.
    std::optional<float> groundHeight;
    engine::Vector3 candidate;
    for (int i = 0; i < kTries; ++i) {
        candidate = nextCandidate();
        engine::NavMeshHit hit;
        if (engine::NavMesh::SamplePosition(candidate, hit, kSampleDistance, engine::NavMesh::AllAreas) &&
            std::abs(hit.position.y - candidate.y) < kHeightTolerance)
            groundHeight = hit.position.y;
        if (groundHeight && std::abs(*groundHeight - throwerHeight) < kHeightTolerance) break;
    }
    return candidate;
}

}  // namespace Veltrane
