/*
 * Turns mouse and touch input into press, drag, click and selection events on interface objects.
 * OnFrame routes the devices with news to PointerDown, PointerMove and PointerUp, which keep one
 * record per pointer id in pointers_ and raycast to find the object hit. A press stores its press
 * and drag targets in the record, and later moves and the release act on those, so neither raises
 * events without an earlier press. The selected object is shared by all pointers.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/input/Mouse.h"
#include "engine/input/Touchscreen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDeselectHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/ISelectHandler.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// Grows with each enabling of any event system, so a higher stamp means enabled later.
uint64_t nextEnableStamp = 1;
}

// The system enabled last wins. When it is disabled, the one enabled before it takes over again,
// as its stamp has not changed.
EventSystem* EventSystem::current() {
    Engine* engine = Engine::TryCurrent();
    if (engine == nullptr) return nullptr;
    EventSystem* best = nullptr;
    for (EventSystem* system : engine->FindObjectsOfType<EventSystem>())
        if (system->isActiveAndEnabled() && (best == nullptr || system->enableStamp_ > best->enableStamp_))
            best = system;
    return best;
}

void EventSystem::OnEngineEnable() { enableStamp_ = nextEnableStamp++; }

// Pointers held when the event system goes away are dropped, not released.
void EventSystem::OnEngineDisable() {
    for (auto& [id, pointer] : pointers_) {
        // Reset in place and not erased: a handler may disable the system while PointerDown,
        // PointerMove or PointerUp still holds a reference to the record.
        pointer = PointerEventData{};
        pointer.pointerId = id;
    }
}

PointerEventData& EventSystem::Pointer(int pointerId) {
    auto [it, added] = pointers_.try_emplace(pointerId);
    if (added) it->second.pointerId = pointerId;
    return it->second;
}

bool EventSystem::isPointerDown(int pointerId) const {
    const PointerEventData* p = pointer(pointerId);
    return p != nullptr && p->pressed;
}

const PointerEventData* EventSystem::pointer(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it != pointers_.end() ? &it->second : nullptr;
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
    GameObject* old = selected_.get();
    if (old == object) return;
    // Stored before the handlers run, so OnDeselect already sees the new selection, and a handler
    // that selects the same object again returns at the check above.
    selected_ = object;
    PointerEventData data;
    ExecuteEvents::Execute<IDeselectHandler>(old, [&](IDeselectHandler& h) { h.OnDeselect(data); });
    ExecuteEvents::Execute<ISelectHandler>(object, [&](ISelectHandler& h) { h.OnSelect(data); });
}

std::vector<GameObject*> EventSystem::RaycastAll(Vector2 screen) const {
    // Brings the canvases up to the present screen size first, since the hit test compares world
    // corners with screen pixels.
    Canvas::RefreshAll();
    struct Hit {
        int order;
        size_t index;
        GameObject* object;
    };
    std::vector<Hit> hits;
    std::vector<Graphic*> graphics = Engine::Current().FindObjectsOfType<Graphic>();
    for (size_t i = 0; i < graphics.size(); ++i) {
        Graphic* g = graphics[i];
        if (!g->CanBeHit() || !g->rectTransform()->ContainsWorldPoint(screen)) continue;
        hits.push_back({g->canvas()->renderOrder(), i, g->gameObject()});
    }
    // Topmost first: the higher canvas order, then the later graphic. Hits with order and index
    // (0, 3), (1, 1), (0, 5) sort to (1, 1), (0, 5), (0, 3).
    std::sort(hits.begin(), hits.end(),
              [](const Hit& a, const Hit& b) { return a.order != b.order ? a.order > b.order : a.index > b.index; });
    std::vector<GameObject*> out;
    // An object with several graphics under the point is listed once, at the place of its topmost
    // one.
    for (const Hit& h : hits)
        if (std::find(out.begin(), out.end(), h.object) == out.end()) out.push_back(h.object);
    return out;
}

GameObject* EventSystem::RaycastTop(Vector2 screen) const {
    std::vector<GameObject*> hits = RaycastAll(screen);
    return hits.empty() ? nullptr : hits.front();
}

void EventSystem::ClearSelectionUnless(GameObject* pressed) {
    // Compares the select handler found for the pressed object, not the object itself, so pressing
    // a part of the selected control keeps the selection. This only clears; selecting something
    // new is left to the handlers.
    if (ExecuteEvents::GetEventHandler<ISelectHandler>(pressed) != selected_.get()) SetSelectedGameObject(nullptr);
}

void EventSystem::PointerDown(Vector2 screen, int pointerId) {
    // A second press without a release first ends the old one at its last position, so its targets
    // still get their release and a running drag its end.
    if (isPointerDown(pointerId)) PointerUp(Pointer(pointerId).position, pointerId);
    GameObject* hit = RaycastTop(screen);
    PointerEventData& pointer = Pointer(pointerId);
    // Starts from a blank record so that no target, delta or drag state of an earlier press
    // carries over.
    pointer = PointerEventData{};
    pointer.pointerId = pointerId;
    pointer.position = screen;
    pointer.pressPosition = screen;
    pointer.pointerCurrentRaycast = hit;
    pointer.pressed = true;
    pointer.eligibleForClick = true;
    if (hit == nullptr) {
        SetSelectedGameObject(nullptr);
        return;
    }
    ClearSelectionUnless(hit);
    GameObject* press = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        hit, [&](IPointerDownHandler& h) { h.OnPointerDown(pointer); });
    // Without a handler for the press itself, the click handler becomes the press target;
    // otherwise an object that handles only clicks could not pass the comparison in PointerUp.
    if (press == nullptr) press = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    pointer.pointerPress = press;
    pointer.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
}

void EventSystem::PointerMove(Vector2 screen, int pointerId) {
    PointerEventData& pointer = Pointer(pointerId);
    // Has to be taken before the position is overwritten.
    pointer.delta = screen - pointer.position;
    pointer.position = screen;
    pointer.pointerCurrentRaycast = RaycastTop(screen);
    GameObject* drag = pointer.pointerDrag.get();
    if (!pointer.pressed || drag == nullptr) return;
    const float threshold = static_cast<float>(pixelDragThreshold);
    // Measured from the press point, not from the last move, and compared squared: with a
    // threshold of 10, a move of (6, 8) gives 100 and starts the drag.
    if (!pointer.dragging && (screen - pointer.pressPosition).sqrMagnitude() >= threshold * threshold) {
        ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(pointer); });
        pointer.dragging = true;
        // When another object takes the drag, such as a list around a button, the pressed object
        // is released now and loses its click. Clearing pointerPress keeps PointerUp from
        // releasing it a second time. If one object handles both, it stays eligible for the click.
        if (GameObject* press = pointer.pointerPress.get(); press != nullptr && press != drag) {
            ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(pointer); });
            pointer.eligibleForClick = false;
            pointer.pointerPress.reset();
        }
    }
    if (pointer.dragging) ExecuteEvents::Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(pointer); });
}

void EventSystem::PointerUp(Vector2 screen, int pointerId) {
    if (!isPointerDown(pointerId)) return;
    PointerEventData& pointer = Pointer(pointerId);
    // Delivers the last stretch of movement first, so a drag ends at the release point; this step
    // can even start the drag.
    if (screen != pointer.position) PointerMove(screen, pointerId);
    GameObject* hit = RaycastTop(screen);
    pointer.pointerCurrentRaycast = hit;
    // Read only after that move, which may have taken the press away.
    GameObject* press = pointer.pointerPress.get();
    ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(pointer); });
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    // The click needs the handler under the release point to be the object that took the press:
    // pressing one button and releasing over another releases the first and clicks neither.
    if (press != nullptr && pointer.eligibleForClick && clickHandler == press)
        ExecuteEvents::Execute<IPointerClickHandler>(press,
                                                     [&](IPointerClickHandler& h) { h.OnPointerClick(pointer); });
    if (pointer.dragging)
        if (GameObject* drag = pointer.pointerDrag.get())
            ExecuteEvents::Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(pointer); });
    // Cleared last, so the handlers above still find the pointer pressed and, after a drag,
    // dragging.
    pointer.pressed = false;
    pointer.dragging = false;
    pointer.eligibleForClick = false;
    pointer.pointerPress.reset();
    pointer.pointerDrag.reset();
}

// ---------------------------------------------------------------- devices

void EventSystem::OnFrame() {
    ForgetReleasedTouches();
    const Touchscreen* screen = Touchscreen::current();
    const Mouse* mouse = Mouse::current();
    const bool touched = screen != nullptr && screen->touchCount() > 0;
    const bool clicked = mouse != nullptr && mouse->wasUpdatedThisFrame();
    // Looking for the current event system walks the scenes: only when needed.
    if ((!touched && !clicked) || current() != this) return;
    // A touch handler may destroy this system, so the reference is tested before the mouse is
    // routed.
    Ref<EventSystem> self(this);
    if (touched) RouteTouches();
    if (self && clicked) RouteMouse();
}

void EventSystem::ForgetReleasedTouches() {
    // Runs at the start of a frame, so a released touch stays readable through pointer() until
    // then. The mouse record is kept between presses.
    std::erase_if(pointers_, [](const auto& entry) { return entry.first != kMousePointerId && !entry.second.pressed; });
}

void EventSystem::RouteTouches() {
    Ref<EventSystem> self(this);
    // A copy: a handler may touch the screen.
    const std::vector<Touch> touches = Touchscreen::current()->touches();
    for (const Touch& touch : touches) {
        // The handlers of the previous touch may have destroyed or disabled this system. The
        // reference is tested first, because a destroyed object cannot be asked whether it is
        // enabled.
        if (!self || !isActiveAndEnabled()) return;
        switch (touch.phase) {
        case TouchPhase::Began:
            PointerDown(touch.position, touch.touchId);
            break;
        case TouchPhase::Moved:
            // PointerMove would create a record for an unknown id, so touches that were not
            // pressed here are filtered out; PointerUp makes that check itself.
            if (isPointerDown(touch.touchId)) PointerMove(touch.position, touch.touchId);
            break;
        case TouchPhase::Ended:
            PointerUp(touch.position, touch.touchId);
            break;
        case TouchPhase::Stationary:
            break;
        }
    }
}

// The left button only. Both edges can come in one frame: a click between
// two frames presses and releases, a release and a new press between them
// releases first.
void EventSystem::RouteMouse() {
    const Mouse* mouse = Mouse::current();
    // The mouse state is read in full before any handler runs, so all the steps below work from
    // the same snapshot.
    const Vector2 at = mouse->position();
    const bool pressed = mouse->wasPressedThisFrame(MouseButton::Left);
    const bool released = mouse->wasReleasedThisFrame(MouseButton::Left);
    const bool down = mouse->isPressed(MouseButton::Left);
    constexpr int id = kMousePointerId;
    Ref<EventSystem> self(this);
    auto still = [&] { return self && isActiveAndEnabled(); };
    // Movement goes before the button edges, so a held drag is brought up to date before its
    // release. Without a held button it is not passed on.
    if (mouse->delta() != Vector2::zero() && isPointerDown(id)) PointerMove(at, id);
    if (pressed && released) {
        // With both edges in one frame, the present state tells their order: a button that is down
        // now was released first and then pressed again.
        if (down) {
            if (still()) PointerUp(at, id);
            if (still()) PointerDown(at, id);
        } else {
            if (still()) PointerDown(at, id);
            if (still()) PointerUp(at, id);
        }
    } else if (pressed) {
        if (still()) PointerDown(at, id);
    } else if (released) {
        if (still()) PointerUp(at, id);
    }
}

}  // namespace engine
