#include "engine/core/ObjectRegistry.h"

namespace engine {

SlotTable<Object>& ObjectRegistry::Table() {
    // Never destroyed: objects owned by other statics (a module kept in a
    // static pointer, say) unregister themselves during static destruction,
    // which may come after the end of a table that was a static itself.
    static SlotTable<Object>* const table = new SlotTable<Object>();
    return *table;
}

ObjectHandle ObjectRegistry::Register(Object* object) {
    const SlotTable<Object>::Key key = Table().Add(object);
    return ObjectHandle{key.slot, key.generation};
}

void ObjectRegistry::Unregister(ObjectHandle handle) { Table().Remove(handle.index, handle.generation); }

size_t ObjectRegistry::LiveCount() { return Table().LiveCount(); }

}  // namespace engine
