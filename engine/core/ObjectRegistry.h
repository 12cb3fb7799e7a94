#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ObjectHandle.h"

namespace engine {

class Object;

// Process-wide table of live engine objects. It outlives any one Engine so
// that references kept in statics stay safe to test after a teardown.
class ObjectRegistry {
public:
    static ObjectHandle Register(Object* object);
    static void Unregister(ObjectHandle handle);
    static Object* Resolve(ObjectHandle handle) {
        const std::vector<Slot>& slots = Slots();
        if (handle.index >= slots.size()) return nullptr;
        const Slot& slot = slots[handle.index];
        return slot.generation == handle.generation ? slot.object : nullptr;
    }
    static bool IsAlive(ObjectHandle handle) { return Resolve(handle) != nullptr; }
    static size_t LiveCount();

private:
    struct Slot {
        Object* object = nullptr;
        uint32_t generation = 1;
    };
    static std::vector<Slot>& Slots();
};

}  // namespace engine
