#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {

// Delivers a UI event to the handler components of an object. Only active
// and enabled components take events, as for every frame-loop moment.
class ExecuteEvents {
public:
    // The handlers of type H on this one object; false when there was none.
    template <class H, class F>
    static bool Execute(GameObject* target, F&& call) {
        if (target == nullptr || !target->activeInHierarchy()) return false;
        std::vector<Ref<Component>> receivers;
        for (H* handler : target->GetComponents<H>())
            if (auto* c = dynamic_cast<Component*>(handler); c != nullptr && c->isActiveAndEnabled())
                receivers.emplace_back(c);
        bool any = false;
        for (Ref<Component>& ref : receivers) {
            if (H* handler = dynamic_cast<H*>(ref.get())) {
                call(*handler);
                any = true;
            }
        }
        return any;
    }

    // The nearest object from `start` up through its parents that handles H.
    template <class H>
    static GameObject* GetEventHandler(GameObject* start) {
        for (GameObject* o = start; o != nullptr; o = Parent(o))
            if (HasHandler<H>(*o)) return o;
        return nullptr;
    }

    // Delivers to the nearest handler up the hierarchy; returns that object.
    template <class H, class F>
    static GameObject* ExecuteHierarchy(GameObject* start, F&& call) {
        GameObject* handler = GetEventHandler<H>(start);
        if (handler != nullptr) Execute<H>(handler, call);
        return handler;
    }

    template <class H>
    static bool HasHandler(const GameObject& o) {
        if (!o.activeInHierarchy()) return false;
        for (H* handler : o.GetComponents<H>())
            if (auto* c = dynamic_cast<Component*>(handler); c != nullptr && c->isActiveAndEnabled()) return true;
        return false;
    }

private:
    static GameObject* Parent(GameObject* o);
};

}  // namespace engine
