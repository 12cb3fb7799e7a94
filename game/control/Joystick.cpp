/*
 * Turns a finger on the screen into a stick value and a movement direction. OnWake decides whether
 * this is the current source, and Initialise collects the parts and the rest position.
 * OnPointerDown then moves the background to the finger and starts the hold, OnDrag computes the
 * input from the finger's offset, and OnPointerUp returns the stick to rest through ResetControl.
 * The flag isActive marks a hold, and drags are ignored without it.
 */
#include "game/control/Joystick.h"

#include <cmath>

#include "engine/core/ResetRegistry.h"
#include "engine/render/Camera.h"
#include "game/control/Control.h"
#include "game/pages/WorldSpaceRaycaster.h"

namespace Veltrane {

engine::Ref<Joystick> Joystick::instance;

namespace {

constexpr float kNormaliseEpsilon = 0.00001f;

engine::Vector3 Normalised(engine::Vector3 v) {
    const float length = v.magnitude();
    // A vector this short has no usable direction, and a zero length must not be divided by.
    if (length <= kNormaliseEpsilon) return {};
    return {v.x / length, v.y / length, v.z / length};
}

// Dropping y before normalising keeps a camera that looks downwards from shortening the movement
// along the ground.
engine::Vector3 Flattened(engine::Vector3 v) { return Normalised({v.x, 0.0f, v.z}); }

}  // namespace

void Joystick::OnWake() {
    // The type is read once, so Control::Initialise has to run before this object wakes.
    if (Control::InputType() == InputType::UIJoystick)
        Control::SetControl(this);
    else
        gameObject()->SetActive(false);
}

void Joystick::Initialise(engine::Canvas* pageCanvas) {
    canvas = pageCanvas;
    instance = this;
    joystickAnimator = GetComponent<engine::Animator>();
    baseRectTransform = engine::RectTransform::Of(*gameObject());
    if (backgroundImage) backgroundRectTransform = engine::RectTransform::Of(*backgroundImage->gameObject());
    if (handleImage) handleRectTransform = engine::RectTransform::Of(*handleImage->gameObject());
    // Our canvases keep no camera of their own; screen-space cameras draw
    // with the main one.
    if (canvas && canvas->renderMode() == engine::Canvas::RenderMode::ScreenSpaceCamera)
        canvasCamera = engine::Camera::main();

    if (backgroundRectTransform) backgroundRectTransform->setPivot({0.5f, 0.5f});
    if (handleRectTransform) {
        handleRectTransform->setAnchorMin({0.5f, 0.5f});
        handleRectTransform->setAnchorMax({0.5f, 0.5f});
        handleRectTransform->setPivot({0.5f, 0.5f});
        handleRectTransform->setAnchoredPosition({0.0f, 0.0f});
    }
    isActive = false;
    SetTutorial(useTutorial);
    SetColours(false);
    // ResetControl moves the background back to this point after a hold.
    if (backgroundRectTransform) defaultAnchoredPosition = backgroundRectTransform->anchoredPosition();
}

void Joystick::SetTutorial(bool displayed) {
    if (joystickAnimator) joystickAnimator->setEnabled(displayed);
    if (pointerGameObject) pointerGameObject->SetActive(displayed);
    isTutorialDisplayed = displayed;
}

void Joystick::SetColours(bool active) {
    const auto apply = [this](engine::Image* image, engine::Color colour) {
        if (image == nullptr) return;
        // Keeps a hidden stick hidden when a press or release changes its colours.
        if (hideVisualsActive) colour.a = 0.0f;
        image->setColor(colour);
    };
    apply(backgroundImage.get(), active ? backgroundActiveColor : backgroundDisableColor);
    apply(handleImage.get(), active ? handleActiveColor : handleDisableColor);
}

void Joystick::HideVisuals() {
    hideVisualsActive = true;
    for (engine::Image* image : {backgroundImage.get(), handleImage.get()}) {
        if (image == nullptr) continue;
        engine::Color colour = image->color();
        colour.a = 0.0f;
        image->setColor(colour);
    }
}

void Joystick::ShowVisuals() {
    hideVisualsActive = false;
    for (engine::Image* image : {backgroundImage.get(), handleImage.get()}) {
        if (image == nullptr) continue;
        engine::Color colour = image->color();
        colour.a = 1.0f;
        image->setColor(colour);
    }
}

engine::Vector2 Joystick::ScreenToBaseLocal(engine::Vector2 screen) const {
    // The world space of a screen-space canvas is screen pixels.
    const engine::Vector3 origin = baseRectTransform->transform()->position();
    const engine::Vector3 scale = baseRectTransform->transform()->lossyScale();
    // With the origin at (200, 100) and a scale of 2, the screen point (300, 160) gives (50, 30).
    // A zero scale is read as 1 to avoid dividing by it.
    return {(screen.x - origin.x) / (scale.x != 0.0f ? scale.x : 1.0f),
            (screen.y - origin.y) / (scale.y != 0.0f ? scale.y : 1.0f)};
}

void Joystick::MoveBackgroundUnder(engine::Vector2 screen) {
    if (!baseRectTransform || !backgroundRectTransform) return;
    const engine::Vector2 local = ScreenToBaseLocal(screen);
    // The anchored position is measured from the point the background's
    // anchors give inside the base rectangle, which is relative to its pivot.
    const engine::Vector2 size = baseRectTransform->size();
    const engine::Vector2 pivot = baseRectTransform->pivot();
    const engine::Vector2 anchor = backgroundRectTransform->anchorMin();
    // In a base of 400 by 300 with a centred pivot, an anchor at (0, 0) lies at (-200, -150), so
    // the local point (50, 30) becomes the anchored position (250, 180).
    const engine::Vector2 anchorPoint{(anchor.x - pivot.x) * size.x, (anchor.y - pivot.y) * size.y};
    backgroundRectTransform->setAnchoredPosition({local.x - anchorPoint.x, local.y - anchorPoint.y});
}

void Joystick::OnPointerDown(engine::PointerEventData& eventData) {
    if (WorldSpaceRaycaster::Raycast(eventData.position)) {
        // A press that Raycast takes must not steer: isActive is not set here and OnDrag ignores
        // the finger.
        canDrag = false;
        return;
    }
    canDrag = true;
    if (!isTutorialDisplayed) {
        isTutorialDisplayed = true;
        if (joystickAnimator) joystickAnimator->setEnabled(false);
        if (pointerGameObject) pointerGameObject->SetActive(false);
    }
    MoveBackgroundUnder(eventData.position);
    SetColours(true);
    isActive = true;
    onMovementInputActivated.Invoke();
    // Needs isActive and canDrag set, and the background already moved, so that the offset is
    // measured from its new place.
    OnDrag(eventData);
}

void Joystick::OnDrag(engine::PointerEventData& eventData) {
    if (!isActive || !canDrag || !backgroundRectTransform) return;
    const engine::Rect screenRect = backgroundRectTransform->worldRect();
    const engine::Vector2 centre = screenRect.center();
    const engine::Vector2 radius = backgroundRectTransform->size() * 0.5f;
    const float scaleFactor = canvas ? canvas->scaleFactor() : 1.0f;
    const auto axis = [](float offset, float r) { return r > 0.0f ? offset / r : 0.0f; };
    // The finger is in pixels and the radius in canvas units, so the scale factor brings them
    // together. With a radius of 100 and a factor of 2, an offset of (100, 0) gives (0.5, 0).
    const engine::Vector2 raw{axis(eventData.position.x - centre.x, radius.x * scaleFactor),
                              axis(eventData.position.y - centre.y, radius.y * scaleFactor)};
    const float magnitude = raw.magnitude();
    // Beyond the rim only the direction is kept: (1.5, 2) has length 2.5 and becomes (0.6, 0.8).
    // Between the dead zone and the rim the value is used as it is, without rescaling.
    if (magnitude <= deadZone)
        input = {0.0f, 0.0f};
    else
        input = magnitude > 1.0f ? engine::Vector2{raw.x / magnitude, raw.y / magnitude} : raw;
    if (handleRectTransform)
        handleRectTransform->setAnchoredPosition({input.x * radius.x * handleRange, input.y * radius.y * handleRange});
}

void Joystick::OnPointerUp(engine::PointerEventData& /*eventData*/) {
    // Passed on before the check, because a press taken by the raycaster did not set isActive.
    WorldSpaceRaycaster::OnPointerUp();
    if (!isActive) return;
    isActive = false;
    ResetControl();
}

void Joystick::ResetControl() {
    isActive = false;
    SetColours(false);
    if (backgroundRectTransform) backgroundRectTransform->setAnchoredPosition(defaultAnchoredPosition);
    input = {0.0f, 0.0f};
    if (handleRectTransform) handleRectTransform->setAnchoredPosition({0.0f, 0.0f});
}

engine::Vector3 Joystick::MovementInput() const {
    const engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr) return {input.x, 0.0f, input.y};
    const engine::Vector3 forward = Flattened(camera->transform()->forward());
    const engine::Vector3 right = Flattened(camera->transform()->right());
    // A slight push gives full length too: (0, 0.3) results in the same direction as (0, 1). Only
    // the branch without a camera keeps the stick's strength.
    return Normalised(forward * input.y + right * input.x);
}

void Joystick::EnableMovementControl() { gameObject()->SetActive(true); }

void Joystick::DisableMovementControl() {
    gameObject()->SetActive(false);
    isActive = false;
    // Ends a hold in progress, so the player does not walk on when movement is switched back on.
    ResetControl();
}

// Reads the object's own flag, which the two methods above set, so a hidden parent does not count
// as movement off.
bool Joystick::IsMovementControlActive() const { return gameObject()->activeSelf(); }

namespace {

const engine::ResetHook kResetHook{"Joystick", &Joystick::Reset};

}  // namespace

}  // namespace Veltrane
