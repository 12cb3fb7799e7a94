/*
 * Steps from an object to its parent for the handler search; null at the root ends the climb.
 */
#include "engine/ui/ExecuteEvents.h"

#include "engine/core/Transform.h"

namespace engine {

GameObject* ExecuteEvents::Parent(GameObject* o) {
    Transform* parent = o->transform()->parent();
    return parent != nullptr ? parent->gameObject() : nullptr;
}

}  // namespace engine
