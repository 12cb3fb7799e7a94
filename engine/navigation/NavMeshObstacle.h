#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshCarveShape.h"

namespace engine {

// A box or an upright capsule (in its object's space) that, with `carving`
// on, cuts a hole in the meshes under it. With `carveOnlyStationary` the hole
// follows the obstacle only once it has rested for `carvingTimeToStationary`
// seconds; while it moves more than `carvingMoveThreshold` it carves nothing.
class NavMeshObstacle : public Component {
public:
    enum class Shape { Box, Capsule };

    Shape shape = Shape::Box;
    Vector3 center;
    Vector3 size{1, 1, 1};
    float radius = 0.5f;
    float height = 2.0f;
    bool carving = false;
    bool carveOnlyStationary = true;
    float carvingMoveThreshold = 0.1f;
    float carvingTimeToStationary = 0.5f;

    // The world-space volume it occupies now.
    NavMeshCarveShape CurrentShape() const;

protected:
    void OnEngineEnable() override;
    void OnEngineDisable() override;

private:
    friend class NavigationSystem;
    // What the obstacle wants carved after `deltaTime` more seconds.
    std::optional<NavMeshCarveShape> Advance(float deltaTime);

    bool tracking_ = false;
    Vector3 restPosition_;
    float restingFor_ = 0;
    std::optional<NavMeshCarveShape> cached_;
    Vector3 cachedAt_;
    Quaternion cachedRotation_;
    Shape cachedShape_ = Shape::Box;
    Vector3 cachedCenter_;
    Vector3 cachedSize_;
    float cachedRadius_ = 0;
    float cachedHeight_ = 0;
};

}  // namespace engine
