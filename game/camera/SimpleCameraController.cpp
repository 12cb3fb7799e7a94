/*
 * Orbits a camera around the player. After the frame's other updates it turns touch or mouse
 * movement into yaw and pitch, limits the pitch, eases the camera towards the spot those angles
 * give, then eases its rotation towards the player. The angles, the damping velocity and the drag
 * state carry over from frame to frame. Without a player the camera stays where it is and input is
 * ignored.
 */
#include "game/camera/SimpleCameraController.h"

#include "engine/core/GameObject.h"
#include "engine/core/ResetRegistry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Mouse.h"
#include "engine/input/Touchscreen.h"
#include "engine/math/Maths.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

engine::Ref<SimpleCameraController> SimpleCameraController::instance;

void SimpleCameraController::OnWake() { instance = this; }

engine::Vector3 SimpleCameraController::TargetPosition() const {
    if (!player) return transform()->position();
    // The angles swing an offset that points straight back: with pitch and yaw at 0 it is (0, 0,
    // -distance), and height is then added upwards.
    const engine::Vector3 offset = engine::Quaternion::Euler(pitch, yaw, 0.0f) * engine::Vector3{0.0f, 0.0f, -distance};
    return player->position() + offset + engine::Vector3::up() * height;
}

void SimpleCameraController::OnLateFrame() {
    if (!player) return;
    HandleInput();
    // Input changes pitch without a limit, so it is clamped here before TargetPosition uses it.
    pitch = engine::Maths::Clamp(pitch, minPitch, maxPitch);

    engine::Transform* camera = transform();
    const engine::Vector3 target = TargetPosition();
    // SmoothDamp updates camVelocity, which must persist between frames for the motion to stay
    // smooth.
    camera->setPosition(engine::Vector3::SmoothDamp(camera->position(), target, camVelocity, smoothTime,
                                                    engine::Maths::Infinity, engine::Time::deltaTime()));

    const engine::Vector3 lookPoint = player->position() + engine::Vector3::up() * kLookHeight;
    // Measured from the position just set, so the move has to come before the turn.
    const engine::Quaternion look = engine::Quaternion::LookRotation(lookPoint - camera->position());
    camera->setRotation(
        engine::Quaternion::Slerp(camera->rotation(), look, engine::Time::deltaTime() * kRotationSharpness));
}

void SimpleCameraController::HandleInput() {
    HandleTouches();
    HandleMouse();
}

void SimpleCameraController::HandleTouches() {
    const engine::Touchscreen* touchscreen = engine::Touchscreen::current();
    if (!touchscreen) return;
    // One finger turns the camera; the others may be steering or pressing.
    for (const engine::Touch& touch : touchscreen->touches()) {
        // Fingers that rest or lie on the interface are passed over; the first one left turns the
        // camera and ends the search.
        if (IsPointerOverUI(touch) || touch.phase != engine::TouchPhase::Moved) continue;
        Turn(touch.delta);
        return;
    }
}

void SimpleCameraController::HandleMouse() {
    const engine::Mouse* mouse = engine::Mouse::current();
    if (!mouse) return;
    if (mouse->isPressed(engine::MouseButton::Left)) {
        const engine::Vector2 point = mouse->position();
        if (!isDragging) {
            // Tested only where a drag begins, so a drag already under way may cross the interface
            // or leave the area.
            if (!IsPointerOverDragArea(point) || IsPointerOverUI_2(point)) return;
            isDragging = true;
            // Starting from the current point makes the first turn zero; a stale point would make
            // the camera jump.
            lastTouchPos = point;
        }
        Turn(point - lastTouchPos);
        lastTouchPos = point;
        return;
    }
    if (mouse->wasReleasedThisFrame(engine::MouseButton::Left)) isDragging = false;
}

void SimpleCameraController::Turn(engine::Vector2 delta) {
    // The delta is the movement since the last reading, so it is not scaled by frame time.
    yaw += delta.x * rotationSpeed;
    pitch -= delta.y * rotationSpeed;
}

bool SimpleCameraController::IsPointerOverUI(const engine::Touch& touch) {
    const engine::EventSystem* events = engine::EventSystem::current();
    if (!events) return false;
    // For touches only objects with the interface tag block the camera, while the mouse test asks
    // the event system about the point as a whole.
    for (engine::GameObject* hit : events->RaycastAll(touch.position))
        if (hit && hit->CompareTag(kUiTag)) return true;
    return false;
}

bool SimpleCameraController::IsPointerOverDragArea(engine::Vector2 point) const {
    // With no drag area set, a drag may begin anywhere off the interface.
    if (!dragArea) return true;
    // Interface rectangles are laid out in screen pixels here, whatever the
    // canvas renders with.
    return dragArea->ContainsWorldPoint(point);
}

bool SimpleCameraController::IsPointerOverUI_2(engine::Vector2 point) {
    const engine::EventSystem* events = engine::EventSystem::current();
    return events && events->IsPointerOverGameObject(point);
}

void SimpleCameraController::Reset() { instance.reset(); }

namespace {

// Registers Reset, which drops the static reference to the last controller woken.
const engine::ResetHook kResetHook{"SimpleCameraController", &SimpleCameraController::Reset};

}  // namespace
