#pragma once

#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class Graphic;

// Routes pointers to the interface and keeps the selected object. Every
// frame, before the game's own frame callbacks, the current event system
// reads the touch screen and the mouse: each touch is a pointer of its own
// (its id is the touch id) and the left mouse button is the pointer
// kMousePointerId, so a finger can hold the joystick while another taps a
// button. A touch that begins presses, one that moves moves, one that ends
// releases; a mouse click between two frames is a press and a release in the
// frame that sees it. Tests may also drive pointers directly with
// PointerDown / PointerMove / PointerUp in screen pixels.
//
// A press goes to the top-most raycast target under the pointer (see
// RaycastAll): its nearest ancestor that handles presses gets the press, or
// failing that its nearest click handler takes it. The press handler's
// object gets the release; the click follows when the release is over the
// same handler. Moving further than pixelDragThreshold from the press starts
// a drag on the nearest drag handler; a drag taken by another object than the
// press (a list behind its buttons) cancels the click. Pressing anything that
// is not the selected object clears the selection (controls select
// themselves when pressed).
class EventSystem : public Component {
public:
    // Touch ids are not negative; the mouse takes this one.
    static constexpr int kMousePointerId = -1;
    // Ahead of every game script, so the joystick and the buttons have seen
    // this frame's pointers when the game reads them.
    static constexpr int kExecutionOrder = -1000;
    int executionOrder() const override { return kExecutionOrder; }

    // The most recently enabled event system, if any is alive.
    static EventSystem* current();

    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    // Sends deselect to the old selection and select to the new one.
    void SetSelectedGameObject(GameObject* object);

    int pixelDragThreshold = 10;

    void PointerDown(Vector2 screen, int pointerId = kMousePointerId);
    void PointerMove(Vector2 screen, int pointerId = kMousePointerId);
    void PointerUp(Vector2 screen, int pointerId = kMousePointerId);
    bool isPointerDown(int pointerId = kMousePointerId) const;
    // Null for a pointer that is not known (never pressed, or released and
    // forgotten at a later frame).
    const PointerEventData* pointer(int pointerId = kMousePointerId) const;

    // The objects of the raycast targets under a screen point, top-most first:
    // higher canvas sort order first, then later in the hierarchy first.
    std::vector<GameObject*> RaycastAll(Vector2 screen) const;
    GameObject* RaycastTop(Vector2 screen) const;
    bool IsPointerOverGameObject(Vector2 screen) const { return RaycastTop(screen) != nullptr; }

protected:
    void OnFrame() override;
    void OnEngineEnable() override;
    void OnEngineDisable() override;

private:
    PointerEventData& Pointer(int pointerId);
    void ClearSelectionUnless(GameObject* pressed);
    void ForgetReleasedTouches();
    void RouteTouches();
    void RouteMouse();

    // Entries are only ever removed between frames' routing, never while a
    // handler runs, so a reference to one stays good through its events.
    std::map<int, PointerEventData> pointers_;
    Ref<GameObject> selected_;
    uint64_t enableStamp_ = 0;
};

}  // namespace engine
