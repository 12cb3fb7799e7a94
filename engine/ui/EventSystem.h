#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class Graphic;

// Routes the one pointer (mouse or first touch) to the interface and keeps
// the selected object. Tests and the program's input script drive it with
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
    // The most recently enabled event system, if any is alive.
    static EventSystem* current();

    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    // Sends deselect to the old selection and select to the new one.
    void SetSelectedGameObject(GameObject* object);

    int pixelDragThreshold = 10;

    void PointerDown(Vector2 screen);
    void PointerMove(Vector2 screen);
    void PointerUp(Vector2 screen);
    bool isPointerDown() const { return pointer_.pressed; }
    const PointerEventData& pointer() const { return pointer_; }

    // The objects of the raycast targets under a screen point, top-most first:
    // higher canvas sort order first, then later in the hierarchy first.
    std::vector<GameObject*> RaycastAll(Vector2 screen) const;
    GameObject* RaycastTop(Vector2 screen) const;
    bool IsPointerOverGameObject(Vector2 screen) const { return RaycastTop(screen) != nullptr; }

protected:
    void OnEngineEnable() override;
    void OnEngineDisable() override;

private:
    void ClearSelectionUnless(GameObject* pressed);

    PointerEventData pointer_;
    Ref<GameObject> selected_;
    uint64_t enableStamp_ = 0;
};

}  // namespace engine
