/*
 * Maps points between world, view, viewport and screen space, and builds the projection and
 * culling matrices. World points go through ToView and are divided by HalfExtent to reach the
 * viewport, then scaled to pixels; ScreenToWorldPoint runs the same steps backwards. Apart from an
 * aspect or culling matrix set by hand, results are computed on each call from the transform, the
 * public fields and Screen.
 */
#include "engine/render/Camera.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/LiveList.h"
#include "engine/core/Transform.h"
#include "engine/math/Maths.h"
#include "engine/math/Quaternion.h"
#include "engine/platform/Log.h"
#include "engine/platform/Screen.h"

namespace engine {

Camera::Camera() { LiveList<Camera>::Add(this); }

Camera::~Camera() { LiveList<Camera>::Remove(this); }

// Asked many times a frame: the few cameras there are stand in for a walk of
// every object. Tag and enabled state are read as they are now.
Camera* Camera::main() {
    Engine* engine = Engine::TryCurrent();
    if (engine == nullptr) return nullptr;
    Camera* first = nullptr;
    for (Camera* camera : LiveList<Camera>::All()) {
        if (!camera->isActiveAndEnabled() || !camera->CompareTag("MainCamera")) continue;
        if (!engine->IsListed(*camera->gameObject())) continue;
        // The whole list is walked because ListsBefore, not the list's own order, decides which
        // match wins.
        if (first == nullptr || engine->ListsBefore(*camera, *first)) first = camera;
    }
    return first;
}

float Camera::aspect() const { return aspectSet_ ? aspect_ : Screen::aspect(); }

void Camera::setAspect(float aspect) {
    // Written as a negated comparison so that NaN is refused too.
    if (!(aspect > 0.0f) || !std::isfinite(aspect)) {
        Log::Warning("[Camera]: aspect must be a positive number; kept the old one");
        return;
    }
    aspect_ = aspect;
    aspectSet_ = true;
}

int Camera::pixelWidth() const { return Screen::width(); }
int Camera::pixelHeight() const { return Screen::height(); }

Vector2 Camera::HalfExtent() const {
    if (orthographic) return {orthographicSize * aspect(), orthographicSize};
    // At 90 degrees this is tan(45°) = 1, so the view reaches 1 unit up for each unit of distance.
    const float halfHeight = std::tan(fieldOfView * 0.5f * Maths::Deg2Rad);
    return {halfHeight * aspect(), halfHeight};
}

Vector3 Camera::ToView(Vector3 world) const {
    // The object's scale is left out, so view.z stays a distance in world units.
    return Quaternion::Inverse(transform()->rotation()) * (world - transform()->position());
}

Vector3 Camera::FromView(Vector3 view) const { return transform()->position() + transform()->rotation() * view; }

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    Vector3 view = ToView(world);
    Vector2 half = HalfExtent();
    const float depth = orthographic ? 1.0f : view.z;
    // A point level with a perspective camera has no projection; the centre with z 0 avoids the
    // division. Behind the camera z is negative and x and y come out mirrored, so check z first.
    if (depth == 0.0f) return {0.5f, 0.5f, 0.0f};
    return {view.x / (depth * half.x) * 0.5f + 0.5f, view.y / (depth * half.y) * 0.5f + 0.5f, view.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Vector3 v = WorldToViewportPoint(world);
    return {v.x * static_cast<float>(pixelWidth()), v.y * static_cast<float>(pixelHeight()), v.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    Vector2 half = HalfExtent();
    // Pixels to -1..1: x = 600 on an 800-pixel screen gives 0.5.
    const float nx = (screen.x / static_cast<float>(pixelWidth()) - 0.5f) * 2.0f;
    const float ny = (screen.y / static_cast<float>(pixelHeight()) - 0.5f) * 2.0f;
    const float depth = orthographic ? 1.0f : screen.z;
    return FromView({nx * half.x * depth, ny * half.y * depth, screen.z});
}

Vector3 Camera::ScreenPointToRayOrigin(Vector2 screen) const {
    return orthographic ? ScreenToWorldPoint({screen.x, screen.y, nearClipPlane}) : transform()->position();
}

Vector3 Camera::ScreenPointToRayDirection(Vector2 screen) const {
    if (orthographic) return transform()->forward();
    // The distance 1 is arbitrary but must not be 0, where every pixel maps to the camera's
    // position.
    return (ScreenToWorldPoint({screen.x, screen.y, 1.0f}) - transform()->position()).normalized();
}

Matrix4x4 Camera::projectionMatrix() const {
    if (!orthographic) return Matrix4x4::Perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
    Vector2 half = HalfExtent();
    return Matrix4x4::Ortho(-half.x, half.x, -half.y, half.y, nearClipPlane, farClipPlane);
}

Matrix4x4 Camera::cullingMatrix() const {
    // A matrix set by hand does not follow the camera; it holds until ResetCullingMatrix.
    if (cullingSet_) return culling_;
    return projectionMatrix() * transform()->worldToLocalMatrix();
}

void Camera::setCullingMatrix(const Matrix4x4& matrix) {
    culling_ = matrix;
    cullingSet_ = true;
}

}  // namespace engine
