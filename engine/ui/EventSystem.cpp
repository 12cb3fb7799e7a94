#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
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
uint64_t nextEnableStamp = 1;
}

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

void EventSystem::OnEngineDisable() { pointer_ = PointerEventData{}; }

void EventSystem::SetSelectedGameObject(GameObject* object) {
    GameObject* old = selected_.get();
    if (old == object) return;
    selected_ = object;
    PointerEventData data = pointer_;
    ExecuteEvents::Execute<IDeselectHandler>(old, [&](IDeselectHandler& h) { h.OnDeselect(data); });
    ExecuteEvents::Execute<ISelectHandler>(object, [&](ISelectHandler& h) { h.OnSelect(data); });
}

std::vector<GameObject*> EventSystem::RaycastAll(Vector2 screen) const {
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
    std::sort(hits.begin(), hits.end(),
              [](const Hit& a, const Hit& b) { return a.order != b.order ? a.order > b.order : a.index > b.index; });
    std::vector<GameObject*> out;
    for (const Hit& h : hits)
        if (std::find(out.begin(), out.end(), h.object) == out.end()) out.push_back(h.object);
    return out;
}

GameObject* EventSystem::RaycastTop(Vector2 screen) const {
    std::vector<GameObject*> hits = RaycastAll(screen);
    return hits.empty() ? nullptr : hits.front();
}

void EventSystem::ClearSelectionUnless(GameObject* pressed) {
    if (ExecuteEvents::GetEventHandler<ISelectHandler>(pressed) != selected_.get()) SetSelectedGameObject(nullptr);
}

void EventSystem::PointerDown(Vector2 screen) {
    if (pointer_.pressed) PointerUp(pointer_.position);
    GameObject* hit = RaycastTop(screen);
    pointer_ = PointerEventData{};
    pointer_.position = screen;
    pointer_.pressPosition = screen;
    pointer_.pointerCurrentRaycast = hit;
    pointer_.pressed = true;
    pointer_.eligibleForClick = true;
    if (hit == nullptr) {
        SetSelectedGameObject(nullptr);
        return;
    }
    ClearSelectionUnless(hit);
    GameObject* press = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        hit, [&](IPointerDownHandler& h) { h.OnPointerDown(pointer_); });
    if (press == nullptr) press = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    pointer_.pointerPress = press;
    pointer_.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
}

void EventSystem::PointerMove(Vector2 screen) {
    pointer_.delta = screen - pointer_.position;
    pointer_.position = screen;
    pointer_.pointerCurrentRaycast = RaycastTop(screen);
    GameObject* drag = pointer_.pointerDrag.get();
    if (!pointer_.pressed || drag == nullptr) return;
    const float threshold = static_cast<float>(pixelDragThreshold);
    if (!pointer_.dragging && (screen - pointer_.pressPosition).sqrMagnitude() >= threshold * threshold) {
        ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(pointer_); });
        pointer_.dragging = true;
        if (GameObject* press = pointer_.pointerPress.get(); press != nullptr && press != drag) {
            ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(pointer_); });
            pointer_.eligibleForClick = false;
            pointer_.pointerPress.reset();
        }
    }
    if (pointer_.dragging) ExecuteEvents::Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(pointer_); });
}

void EventSystem::PointerUp(Vector2 screen) {
    if (!pointer_.pressed) return;
    if (screen != pointer_.position) PointerMove(screen);
    GameObject* hit = RaycastTop(screen);
    pointer_.pointerCurrentRaycast = hit;
    GameObject* press = pointer_.pointerPress.get();
    ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(pointer_); });
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    if (press != nullptr && pointer_.eligibleForClick && clickHandler == press)
        ExecuteEvents::Execute<IPointerClickHandler>(press,
                                                     [&](IPointerClickHandler& h) { h.OnPointerClick(pointer_); });
    if (pointer_.dragging)
        if (GameObject* drag = pointer_.pointerDrag.get())
            ExecuteEvents::Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(pointer_); });
    pointer_.pressed = false;
    pointer_.dragging = false;
    pointer_.eligibleForClick = false;
    pointer_.pointerPress.reset();
    pointer_.pointerDrag.reset();
}

}  // namespace engine
