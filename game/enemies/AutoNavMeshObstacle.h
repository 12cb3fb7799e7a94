#pragma once

#include "engine/core/Component.h"

// Sizes the navigation obstacle of its object from the object's collider
// when it wakes: a box collider gives a box, a capsule collider a capsule
// (the capsule wins when both are there).
class AutoNavMeshObstacle : public engine::Component {
protected:
    void OnWake() override;
};
