#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class RectTransform;
class Transform;
struct Touch;
}  // namespace engine

// The third-person camera: late in every frame it follows its target from
// behind and above and turns towards a point over the target's head. A finger
// or the mouse dragged over the screen turns it around the target; a touch
// over an element tagged "UI" turns nothing, and a mouse drag starts only
// inside the drag area and away from every interface element.
class SimpleCameraController : public engine::Component {
public:
    static constexpr const char* kUiTag = "UI";
    static constexpr float kLookHeight = 1.5f;
    static constexpr float kRotationSharpness = 10.0f;

    static engine::Ref<SimpleCameraController> instance;

    // Set on the component; the camp fire gives it the player.
    engine::Ref<engine::Transform> player;
    float distance = 5.0f;
    float height = 2.0f;
    float smoothTime = 0.15f;
    float rotationSpeed = 0.2f;
    float minPitch = 10.0f;
    float maxPitch = 45.0f;
    // Where a mouse drag may start; none means anywhere.
    engine::Ref<engine::RectTransform> dragArea;

    float yaw = 0.0f;
    float pitch = 20.0f;

    bool IsDragging() const { return isDragging; }
    // Where the camera rests for the current angles.
    engine::Vector3 TargetPosition() const;

    static void Reset();

protected:
    void OnWake() override;
    void OnLateFrame() override;

private:
    void HandleInput();
    void HandleTouches();
    void HandleMouse();
    void Turn(engine::Vector2 delta);
    static bool IsPointerOverUI(const engine::Touch& touch);
    bool IsPointerOverDragArea(engine::Vector2 point) const;
    static bool IsPointerOverUI_2(engine::Vector2 point);

    engine::Vector2 lastTouchPos;
    bool isDragging = false;
    engine::Vector3 camVelocity;
};
