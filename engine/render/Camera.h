#pragma once

#include "engine/core/Component.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// A view onto the world, looking along its object's forward axis (+z), with
// the whole screen (engine::Screen) as its picture. Screen points are pixels
// from the bottom left; their z is the distance in front of the camera along
// its forward axis.
class Camera : public Component {
public:
    Camera();
    ~Camera() override;

    // The first active and enabled camera tagged "MainCamera", in scene order.
    static Camera* main();

    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f;  // half the view's height in world units

    // The screen's width over height unless set.
    float aspect() const;
    void setAspect(float aspect);
    void ResetAspect() { aspectSet_ = false; }
    int pixelWidth() const;
    int pixelHeight() const;

    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    // The ray through a screen point: from the near plane (orthographic) or
    // the camera's position (perspective), unit direction.
    Vector3 ScreenPointToRayOrigin(Vector2 screen) const;
    Vector3 ScreenPointToRayDirection(Vector2 screen) const;

    // What culling uses instead of the camera's own view and projection.
    Matrix4x4 cullingMatrix() const;
    void setCullingMatrix(const Matrix4x4& matrix);
    void ResetCullingMatrix() { cullingSet_ = false; }
    bool hasCustomCullingMatrix() const { return cullingSet_; }
    Matrix4x4 projectionMatrix() const;

private:
    Vector3 ToView(Vector3 world) const;
    Vector3 FromView(Vector3 view) const;
    // Half the view's width and height at a distance of 1 (perspective) or
    // in world units (orthographic).
    Vector2 HalfExtent() const;

    float aspect_ = 1.0f;
    bool aspectSet_ = false;
    Matrix4x4 culling_ = Matrix4x4::identity();
    bool cullingSet_ = false;
};

}  // namespace engine
