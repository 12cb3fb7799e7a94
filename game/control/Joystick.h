#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/control/IControlBehavior.h"

namespace engine {
class Camera;
}

namespace Veltrane {

// The on-screen stick of the in-game page. A finger pressed on its area
// moves the background under it and steers by dragging the handle; the
// movement it gives is a unit direction relative to the main camera. It is
// the current source only when the input type is UIJoystick; otherwise its
// object stays inactive.
class Joystick : public engine::Component,
                 public IControlBehavior,
                 public engine::IPointerDownHandler,
                 public engine::IDragHandler,
                 public engine::IPointerUpHandler {
public:
    // Set on the component (scene data).
    engine::Ref<engine::Image> backgroundImage;
    engine::Ref<engine::Image> handleImage;
    engine::Color backgroundActiveColor = engine::Color::white();
    engine::Color backgroundDisableColor = engine::Color::white();
    engine::Color handleActiveColor = engine::Color::white();
    engine::Color handleDisableColor = engine::Color::white();
    // Handle travel as a fraction of the background's half size.
    float handleRange = 1.0f;
    // Input of this length or less counts as none.
    float deadZone = 0.0f;
    bool useTutorial = false;
    engine::Ref<engine::GameObject> pointerGameObject;

    static Joystick* Instance() { return instance.get(); }

    // Called by the in-game page with its canvas.
    void Initialise(engine::Canvas* pageCanvas);
    void HideVisuals();
    void ShowVisuals();

    // The stick value, each axis in [-1, 1].
    engine::Vector3 Input() const { return {input.x, input.y, 0.0f}; }
    bool IsLookInputNonZero() const { return false; }
    engine::Vector3 LookInput() const { return {}; }
    bool IsActive() const { return isActive; }
    bool IsTutorialDisplayed() const { return isTutorialDisplayed; }

    engine::Vector3 MovementInput() const override;
    // True while a finger holds the stick, inside the dead zone too.
    bool IsMovementInputNonZero() const override { return isActive; }
    void EnableMovementControl() override;
    void DisableMovementControl() override;
    void ResetControl() override;
    SimpleCallback& OnMovementInputActivated() override { return onMovementInputActivated; }
    bool IsMovementControlActive() const override;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    static void Reset() { instance.reset(); }

protected:
    void OnWake() override;

private:
    void SetColours(bool active);
    void SetTutorial(bool displayed);
    engine::Vector2 ScreenToBaseLocal(engine::Vector2 screen) const;
    void MoveBackgroundUnder(engine::Vector2 screen);

    engine::Ref<engine::RectTransform> baseRectTransform;
    engine::Ref<engine::RectTransform> backgroundRectTransform;
    engine::Ref<engine::RectTransform> handleRectTransform;
    bool isActive = false;
    bool canDrag = false;
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::Camera> canvasCamera;
    engine::Vector2 input;
    engine::Vector2 defaultAnchoredPosition;
    engine::Ref<engine::Animator> joystickAnimator;
    bool isTutorialDisplayed = false;
    bool hideVisualsActive = false;
    SimpleCallback onMovementInputActivated;

    static engine::Ref<Joystick> instance;
};

}  // namespace Veltrane
