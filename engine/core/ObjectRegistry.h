#pragma once

#include <cstdint>

#include "engine/core/ObjectHandle.h"
#include "engine/core/SlotTable.h"

namespace engine {

class Object;

// Process-wide table of live engine objects. It outlives any one Engine, and
// every static, so that references kept in statics stay safe to test after a
// teardown and objects that statics own can go at any point of the exit.
class ObjectRegistry {
public:
    static ObjectHandle Register(Object* object);
    static void Unregister(ObjectHandle handle);
    static Object* Resolve(ObjectHandle handle) { return Table().Find(handle.index, handle.generation); }
    static bool IsAlive(ObjectHandle handle) { return Resolve(handle) != nullptr; }
    static size_t LiveCount();

private:
    static SlotTable<Object>& Table();
};

}  // namespace engine
