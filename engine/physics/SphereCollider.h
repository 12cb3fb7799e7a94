#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A sphere around a local centre; the object's largest scale axis scales it.
class SphereCollider : public Collider {
public:
    const Vector3& center() const { return center_; }
    void setCenter(const Vector3& center) {
        center_ = center;
        ShapeChanged();
    }
    float radius() const { return radius_; }
    void setRadius(float radius) {
        radius_ = radius;
        ShapeChanged();
    }

    ColliderShape WorldShape() const override;

protected:
    Vector3 localCenter() const override { return center_; }

private:
    Vector3 center_;
    float radius_ = 0.5f;
};

}  // namespace engine
