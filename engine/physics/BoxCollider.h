#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A box in the object's local axes, scaled with the object.
class BoxCollider : public Collider {
public:
    const Vector3& center() const { return center_; }
    void setCenter(const Vector3& center) {
        center_ = center;
        ShapeChanged();
    }
    const Vector3& size() const { return size_; }
    void setSize(const Vector3& size) {
        size_ = size;
        ShapeChanged();
    }

    ColliderShape WorldShape() const override;

protected:
    Vector3 localCenter() const override { return center_; }

private:
    Vector3 center_;
    Vector3 size_{1.0f, 1.0f, 1.0f};
};

}  // namespace engine
