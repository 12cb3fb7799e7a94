/*
 * Holds a capsule's local settings and reports every change made through a setter, while the base
 * class's queries read the finished volume through WorldShape.
 */
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A capsule along one local axis: `height` is the full length, caps included.
class CapsuleCollider : public Collider {
public:
    // The values index Vector3 components in WorldShape, so they must stay 0, 1 and 2.
    enum class Axis { X = 0, Y = 1, Z = 2 };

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
    float height() const { return height_; }
    void setHeight(float height) {
        height_ = height;
        ShapeChanged();
    }
    Axis direction() const { return direction_; }
    void setDirection(Axis axis) {
        direction_ = axis;
        ShapeChanged();
    }

    ColliderShape WorldShape() const override;

protected:
    Vector3 localCenter() const override { return center_; }

private:
    Vector3 center_;
    // Sizes are stored unchecked; WorldShape takes absolute values, so a negative one acts like
    // its positive.
    float radius_ = 0.5f;
    float height_ = 2.0f;
    Axis direction_ = Axis::Y;
};

}  // namespace engine
