/*
 * Finds the listeners of an event type by walking the entries, adding one only when Entry asks for
 * a type not yet there.
 */
#include "engine/ui/EventTrigger.h"

namespace engine {

Event<PointerEventData&>& EventTrigger::Entry(EventTriggerType type) {
    for (auto& slot : entries_)
        if (slot->type == type) return slot->callback;
    // Each slot has its own heap allocation, so a callback reference returned earlier stays good
    // when the vector grows.
    entries_.push_back(std::make_unique<Slot>(Slot{type, {}}));
    return entries_.back()->callback;
}

bool EventTrigger::HasEntry(EventTriggerType type) const {
    for (const auto& slot : entries_)
        if (slot->type == type) return true;
    return false;
}

void EventTrigger::Raise(EventTriggerType type, PointerEventData& eventData) {
    for (auto& slot : entries_)
        if (slot->type == type) slot->callback.Invoke(eventData);
}

}  // namespace engine
