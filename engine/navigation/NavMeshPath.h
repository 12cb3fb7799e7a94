#pragma once

#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

enum class NavMeshPathStatus { Complete, Partial, Invalid };

// A reusable path: the corners from start to end (or to the reachable point
// nearest the end, when partial).
class NavMeshPath {
public:
    NavMeshPathStatus status() const { return status_; }
    const std::vector<Vector3>& corners() const { return corners_; }
    // Length along the corners.
    float Length() const;
    void ClearCorners() {
        corners_.clear();
        status_ = NavMeshPathStatus::Invalid;
    }

private:
    friend class NavigationSystem;
    NavMeshPathStatus status_ = NavMeshPathStatus::Invalid;
    std::vector<Vector3> corners_;
};

}  // namespace engine
