/*
 * Stores live objects in a shared slot table and turns its keys into handles.
 */
#include "engine/core/ObjectRegistry.h"

namespace engine {

SlotTable<Object>& ObjectRegistry::Table() {
    // Created on first use, so objects built during start-up can register.
    static SlotTable<Object> table;
    return table;
}

ObjectHandle ObjectRegistry::Register(Object* object) {
    const SlotTable<Object>::Key key = Table().Add(object);
    return ObjectHandle{key.slot, key.generation};
}

void ObjectRegistry::Unregister(ObjectHandle handle) { Table().Remove(handle.index, handle.generation); }

size_t ObjectRegistry::LiveCount() { return Table().LiveCount(); }

}  // namespace engine
